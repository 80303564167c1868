/*
 * Moves the body from its pose at entry to a point offset from the run camera. Entry stores the
 * start pose, clears the timer and the shake flag, and works out the offset; updates then blend
 * from the stored start, not from the previous frame, so the path does not depend on the frame
 * rate. Without a camera the updates do nothing, but exit still resets the body's transformation.
 */
#include "character/behaviours/move_character_to_camera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "character/behaviours/animator_runner.h"
#include "character/effects/camera_shake_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "foundation/util/extension_methods.h"
#include "run/camera/camera_controller.h"

namespace {
// The normalised component-wise blend, along the shorter way round.
engine::Quaternion NormalisedLerp(const engine::Quaternion& from, engine::Quaternion to, const float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the longer way, so one end is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}
}  // namespace

void MoveCharacterToCamera::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const engine::Transform& body = animator.transform();
    m_startPosition = body.position();
    m_startRotation = body.rotation();
    m_currentTime = 0.0f;
    m_shaked = false;
    m_camera = engine::SceneService<CameraController>::Find(animator.gameObject().world());
    CameraController* const camera = m_camera.Get();
    if (!camera) return;
    // Clears the camera's target before its axes are read below.
    camera->Initialize(RunnerOfAnimator(animator), nullptr);
    const engine::Transform& eye = camera->transform();
    // The offset is turned into world axes once, here. Later turns of the camera do not swing it,
    // though updates do follow the camera's position.
    m_localEndPosition =
        eye.right() * m_localEndPositionDef.x + eye.up() * m_localEndPositionDef.y + eye.forward() * m_localEndPositionDef.z;
}

void MoveCharacterToCamera::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    CameraController* const camera = m_camera.Get();
    if (!camera) return;
    m_currentTime += static_cast<float>(animator.gameObject().world().time().deltaTime);
    if (m_currentTime < kStartDelay) return;
    // With a move time of 0.2, 0.3 s after entry gives (0.3 - 0.2) / 0.2 = 0.5, half way. A move
    // time of zero or less jumps straight to the end and avoids the division.
    const float blend = m_moveTime > 0.0f ? std::clamp((m_currentTime - kStartDelay) / m_moveTime, 0.0f, 1.0f) : 1.0f;
    const engine::Transform& eye = camera->transform();
    engine::Transform& body = animator.transform();
    body.SetPosition(m_startPosition + (eye.position() + m_localEndPosition - m_startPosition) * blend);
    body.SetRotation(NormalisedLerp(m_startRotation, eye.rotation(), blend));
    if (m_currentTime > kShakeAfter && !m_shaked) {
        // Set before the shaker is looked up, so a camera without one is not asked again until the
        // next entry.
        m_shaked = true;
        if (CameraShakeManager* const shaker = camera->cameraShakeManager()) shaker->Play(kShake);
    }
}

void MoveCharacterToCamera::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ExtensionMethods::ResetTransformation(animator.transform());
}
