/*
 * Turns each camera operation into blocks, functions that set position, rotation or zoom for a
 * progress from 0 to 1. Each block records its start value when it is built, and Tween drives it
 * with eased progress frame by frame. Operations with several blocks go through Run, which starts
 * them together and lets WaitAll report once after the last has finished. InitGamera must come
 * before the moves that return to the opening view, since it records that view. Sizes passed
 * around are virtual ones, which FitViewport converts to the camera's real size.
 */
#include "minigame/camera/camera_animator.h"

#include <cmath>
#include <numbers>

#include "character/effects/cloud_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kFogAtZero = 1.6f;
// The fog scale falls linearly as the view widens: size 5.5 gives 1.6 - 0.3 = 1.3, and size 11
// gives 1.0.
constexpr float kFogPerSize = 0.054545455f;
}  // namespace

void CameraAnimator::Describe(engine::TypeBuilder<CameraAnimator>& type) {
    type.Field("camera", &CameraAnimator::m_camera)
        .Field("virtualAspectRatio", &CameraAnimator::m_virtualAspectRatio)
        .Field("scaleMode", &CameraAnimator::m_scaleMode)
        .Field("fogTransform", &CameraAnimator::m_fogTransform);
}

float CameraAnimator::FogScaleFor(const float size) { return kFogAtZero - kFogPerSize * size; }

float CameraAnimator::Ease(const float elapsed, const float time) {
    // Also keeps the division below away from a zero time.
    if (time <= 0.0f) return 1.0f;
    // For a time of 2, an elapsed 0.5 gives about 0.146 and 1 gives 0.5. The cap on elapsed holds
    // the result at 1 after the end; without it the cosine would swing back.
    return (1.0f - std::cos(std::numbers::pi_v<float> * std::min(elapsed, time) / time)) / 2.0f;
}

void CameraAnimator::InitGamera() {
    // Stopped first so that no running move can shift the view after it has been recorded.
    StopAllCoroutines();
    if (!m_camera) m_camera = GetComponent<engine::Camera>();
    m_initialPosition = transform().position();
    m_initialRotation = transform().rotation();
    // Read before FitViewport overwrites it, because the size found on the camera is taken as the
    // virtual size. Without a camera the default of 5.5 stays.
    if (const engine::Camera* const cam = m_camera.Get()) m_initialSize = cam->orthographicSize;
    FitViewport(m_initialSize);
}

void CameraAnimator::ResetCamera() {
    transform().SetPositionAndRotation(m_initialPosition, m_initialRotation);
    FitViewport(m_initialSize);
}

void CameraAnimator::ResetCamera(const float time, CameraCallback callback) {
    // The blocks are built before Run stops the old move, but no frame passes in between, so they
    // start from wherever that move had brought the camera.
    Run({{RotateTo(m_initialRotation), time}, {ZoomTo(m_initialSize, time), time}, {MoveTo(m_initialPosition), time}},
        std::move(callback));
}

void CameraAnimator::SetGameCamera(const float time, CameraCallback callback) {
    Run({{RotateTo(m_initialRotation), time}, {ZoomTo(kGameSize, time), time}, {MoveTo(m_initialPosition), time}},
        std::move(callback));
}

void CameraAnimator::ZoomSize(const float size, const float time, CameraCallback callback) {
    StopAllCoroutines();
    StartCoroutine(Tween(ZoomTo(size, time), time, std::move(callback)));
}

void CameraAnimator::FocusTarget(const engine::Vector3& point, const float size, const float time,
                                 CameraCallback callback) {
    // The direction is worked out once, so a target that moves later is not followed. The camera
    // turns and zooms but keeps its position.
    const engine::Quaternion look = engine::Quat::LookRotation(point - transform().position());
    Run({{RotateTo(look), time}, {ZoomTo(size, time), time}}, std::move(callback));
}

void CameraAnimator::FocusTarget(const engine::GameObject& target, const float size, const float time,
                                 CameraCallback callback) {
    FocusTarget(target.transform().position(), size, time, std::move(callback));
}

void CameraAnimator::LookAt(const engine::GameObject& target, const float time, CameraCallback callback) {
    StopAllCoroutines();
    const engine::Quaternion look = engine::Quat::LookRotation(target.transform().position() - transform().position());
    StartCoroutine(Tween(RotateTo(look), time, std::move(callback)));
}

void CameraAnimator::MoveCamera(const engine::Vector3& position, const float time, CameraCallback callback) {
    StopAllCoroutines();
    StartCoroutine(Tween(MoveTo(position), time, std::move(callback)));
}

void CameraAnimator::FitViewport(const float virtualSize) {
    engine::Camera* const cam = m_camera.Get();
    if (!cam || !cam->orthographic) return;
    const float aspect = cam->viewportAspect();
    switch (m_scaleMode) {
        case 0:
            cam->orthographicSize = virtualSize;
            cam->aspect = m_virtualAspectRatio;
            break;
        case 1:
            // Keeps the visible width constant: the half width, size times aspect, is always the
            // design's aspect times the virtual size.
            cam->orthographicSize = m_virtualAspectRatio * virtualSize / aspect;
            break;
        case 2:
            // With a 16:9 design and size 5.5, a 4:3 screen gets about 7.33, which shows the same
            // width and more height; a 2:1 screen keeps 5.5.
            cam->orthographicSize = aspect >= m_virtualAspectRatio ? virtualSize : m_virtualAspectRatio * virtualSize / aspect;
            break;
        default:
            break;
    }
}

// The inverse of FitViewport, mode by mode: 7.33 on the 4:3 screen gives 5.5 again. Zooms start
// from this value, so a change to one formula needs the matching change in the other or they begin
// with a jump.
float CameraAnimator::GetVirtualSize() const {
    const engine::Camera* const cam = m_camera.Get();
    if (!cam || !cam->orthographic) return 0.0f;
    const float aspect = cam->viewportAspect();
    const float size = cam->orthographicSize;
    switch (m_scaleMode) {
        case 0:
            return size;
        case 1:
            return aspect * size / m_virtualAspectRatio;
        case 2:
            return aspect >= m_virtualAspectRatio ? size : aspect * size / m_virtualAspectRatio;
        default:
            return 0.0f;
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle.
engine::Routine CameraAnimator::Tween(const Apply apply, const float time, const CameraCallback done) {
    float elapsed = 0.0f;
    float p = 0.0f;
    apply(p);
    co_await engine::WaitForNextFrame();
    while (true) {
        elapsed += engine::Time::unscaledDeltaTime();
        // Tests the progress applied in the previous frame, so the end value stays for a frame
        // before done runs. Even a time of 0 applies 0 first, then 1 a frame later, and reports a
        // frame after that.
        if (p >= 1.0f) {
            if (done) done();
            co_return;
        }
        p = Ease(elapsed, time);
        apply(p);
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine CameraAnimator::WaitAll(const std::shared_ptr<int> pending, const CameraCallback callback) {
    while (*pending > 0) co_await engine::WaitForNextFrame();
    if (callback) callback();
}

void CameraAnimator::Run(const std::initializer_list<std::pair<Apply, float>> blocks, CameraCallback callback) {
    StopAllCoroutines();
    // Set to the full count before any block starts, so WaitAll cannot see zero early. The counter
    // is shared because the blocks' callbacks and WaitAll go on using it after Run has returned.
    const auto pending = std::make_shared<int>(static_cast<int>(blocks.size()));
    for (const auto& [apply, time] : blocks) StartCoroutine(Tween(apply, time, [pending] { --*pending; }));
    StartCoroutine(WaitAll(pending, std::move(callback)));
}

// The start position is fixed when the block is built, so each step is computed from the two ends
// and no rounding error builds up over the frames.
CameraAnimator::Apply CameraAnimator::MoveTo(const engine::Vector3& target) const {
    engine::Transform* const moved = &transform();
    const engine::Vector3 start = moved->position();
    return [moved, start, target](const float p) { moved->SetPosition(start + (target - start) * engine::Mathf::Clamp01(p)); };
}

CameraAnimator::Apply CameraAnimator::RotateTo(const engine::Quaternion& target) const {
    engine::Transform* const turned = &transform();
    const engine::Quaternion start = turned->rotation();
    return [turned, start, target](const float p) { turned->SetRotation(engine::Quat::Lerp(start, target, p)); };
}

// Unlike the other two builders this one acts at once: it starts the clouds' own zoom while the
// block is being built, so build it only for a move that is about to start.
CameraAnimator::Apply CameraAnimator::ZoomTo(const float size, const float time) {
    const float start = GetVirtualSize();
    engine::GameObject* const fog = m_fogTransform.Get();
    // Only x is read, and the steps write one value to all three axes, so the layer is treated as
    // uniformly scaled.
    const float startFog = fog ? fog->transform().localScale().x : 0.0f;
    const float targetFog = FogScaleFor(size);
    if (CloudController* const sky = gameObject().world().FindObjectOfType<CloudController>()) sky->Zoom(targetFog, time);
    engine::Ref<engine::GameObject> fogRef = fog;
    return [this, start, size, fogRef, startFog, targetFog](const float p) {
        const float t = engine::Mathf::Clamp01(p);
        // Interpolates the virtual size and fits it anew on each step, so a change of the screen's
        // aspect during the zoom is taken into account.
        FitViewport(start + (size - start) * t);
        // Fetched again on each step, so the zoom carries on without the fog when there is no
        // layer.
        if (engine::GameObject* const layer = fogRef.Get()) {
            layer->transform().SetLocalScale(engine::Vector3(startFog + (targetFog - startFog) * t));
        }
    };
}

}  // namespace Zorvik::MiniGame
