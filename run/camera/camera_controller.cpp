/*
 * Moves the camera rig in each physics step. Events choose the runner, the follow flag and the
 * preset, or start a shake. FixedUpdate then runs Glide, which eases the current offset, tilt and
 * field of view towards the selected preset, and Follow, which places the rig from those eased
 * values, the path and the runner's position. Follow also relies on the floor level and snap flag
 * that ProbeFloor renews, and CeilingLimit caps its height goal.
 */
#include "run/camera/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "character/effects/camera_shake_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

using engine::Vector3;

void CameraController::Describe(engine::TypeBuilder<CameraController>& type) {
    type.Field("m_floorLayers", &CameraController::m_floorLayers)
        .Field("m_floorCheckDistance", &CameraController::m_floorCheckDistance)
        .Field("m_ceilLayers", &CameraController::m_ceilLayers)
        .Field("m_ceilCheckDistance", &CameraController::m_ceilCheckDistance)
        .Field("m_cameraConfigurations", &CameraController::m_cameraConfigurations);
}

void CameraController::Awake() {
    cameraShakeManager();
    camera();
    Subscribe(true);
    m_snapToCharacterY = false;
    m_floorLevel = 0.0f;
    // The highest index used is 4, so five entries are needed; an index past the end falls back to
    // the default preset in currentConfiguration.
    if (m_cameraConfigurations.size() <= kBonusChestPreset) {
        engine::Log::Warning("CameraController on '" + gameObject().name() + "' needs at least 5 presets");
    }
    ResetCameraIndex();
}

void CameraController::OnDestroy() { Subscribe(false); }

CameraShakeManager* CameraController::cameraShakeManager() {
    if (!m_cameraShakeManager) m_cameraShakeManager = gameObject().GetComponentInChildren<CameraShakeManager>(true);
    return m_cameraShakeManager.Get();
}

engine::Camera* CameraController::camera() {
    if (!m_camera) m_camera = gameObject().GetComponentInChildren<engine::Camera>(true);
    return m_camera.Get();
}

const CameraConfiguration& CameraController::currentConfiguration() const {
    // Static, so the returned reference stays valid. It serves an index outside the list, for
    // example 3 with three presets, with the struct's defaults such as a field of view of 60.
    static const CameraConfiguration kNone;
    const bool known = m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_cameraConfigurations.size());
    return known ? m_cameraConfigurations[static_cast<std::size_t>(m_currentIndex)] : kNone;
}

void CameraController::Subscribe(bool add) {
    using GameState = TovoEvent::GameStateEvents;
    using Race = MultiplayerEvents::CharacterEvents;
    const auto inGame = Callback<>::Bind(this, [this] { m_followCharacter = true; });
    const auto reset = Callback<>::Bind(this, [this] { m_followCharacter = false; });
    const auto changed =
        Callback<ZorvikCharacter*>::Bind(this, [this](ZorvikCharacter* runner) { Initialize(runner, nullptr); });
    const auto collision = Callback<engine::Collision>::Bind<&CameraController::OnCollision>(this);
    const auto jetpackOn = Callback<>::Bind(this, [this] { SelectPreset(kBoostPreset); });
    const auto jetpackOff = Callback<>::Bind(this, [this] { SelectPreset(kRunningPreset); });
    const auto stunned = Callback<ZorvikCharacter*>::Bind<&CameraController::OnStunned>(this);
    const auto boostStart = Callback<ZorvikCharacter*>::Bind<&CameraController::OnSpeedBoostStart>(this);
    const auto boostEnd = Callback<ZorvikCharacter*>::Bind<&CameraController::OnSpeedBoostEnd>(this);
    const auto finish = Callback<ZorvikCharacter*>::Bind<&CameraController::OnReachedFinishLine>(this);
    const auto bonusChest = Callback<Callback<>, float>::Bind<&CameraController::OnBonusChest>(this);
    const auto apply = [add](std::uint32_t id, const auto& handler) {
        Messenger::SetListening(add, id, handler);
    };
    apply(GameState::InGame, inGame);
    apply(GameState::Reset, reset);
    apply(GameState::CharacterInstanceChanged, changed);
    apply(TovoEvent::CollisionEvents::Front, collision);
    apply(TovoEvent::CollisionEvents::Side, collision);
    apply(TovoEvent::PowerUpEvents::JetpackEquipped, jetpackOn);
    apply(TovoEvent::PowerUpEvents::JetpackOver, jetpackOff);
    apply(Race::Stunned, stunned);
    apply(Race::SpeedBoostStart, boostStart);
    apply(Race::SpeedBoostEnd, boostEnd);
    apply(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, finish);
    apply(TovoEvent::BonusEvents::BonusChest, bonusChest);
}

void CameraController::Initialize(ZorvikCharacter* character, engine::Transform* followTarget) {
    // An explicit target wins over the runner's own object. With neither, the reference is empty
    // and FixedUpdate skips Follow although the flag is set.
    m_followTarget = followTarget ? &followTarget->gameObject() : (character ? &character->gameObject() : nullptr);
    m_character = character;
    m_followCharacter = true;
}

void CameraController::SelectPreset(int index) {
    m_currentIndex = index;
    // Drops the vertical speed built up under the old preset; the glide speeds stay, so offset and
    // tilt turn towards the new preset without a jerk.
    m_currSmoothVel = engine::Vec3::zero;
}

void CameraController::ResetCameraIndex() {
    SelectPreset(kRunningPreset);
    m_currTargetOffset = currentConfiguration().m_targetOffset;
    m_currTargetRot = currentConfiguration().m_targetRotation;
}

// Changes the current offset, not the preset, so later Glide steps ease it back to the selected
// preset.
void CameraController::OnLose() { m_currTargetOffset = Vector3(0.0f, 1.0f, -2.0f); }

void CameraController::OnCollision(const engine::Collision& collision) {
    const ZorvikCharacter* runner = m_character.Get();
    if (!runner || !runner->motor() || collision.contacts.empty()) return;
    // Only the first contact counts, and its own side must be the bound runner's motor collider;
    // other collisions do not shake the camera.
    if (collision.contacts.front().thisCollider.Get() != runner->motor()->collider()) return;
    Shake();
}

void CameraController::OnStunned(ZorvikCharacter* character) {
    if (IsBoundRunner(character)) Shake();
}

void CameraController::OnSpeedBoostStart(ZorvikCharacter* character) {
    if (IsBoundRunner(character)) SelectPreset(kBoostPreset);
}

void CameraController::OnSpeedBoostEnd(ZorvikCharacter* character) {
    if (IsBoundRunner(character)) SelectPreset(kRunningPreset);
}

void CameraController::OnReachedFinishLine(ZorvikCharacter* character) {
    if (IsBoundRunner(character)) SelectPreset(kFinishPreset);
}

void CameraController::Shake() {
    if (CameraShakeManager* shaker = cameraShakeManager()) shaker->Play(kImpactShake);
}

void CameraController::OnBonusChest(const Callback<>& callback, float offset) {
    SelectPreset(kBonusChestPreset);
    StartCoroutine(WaitForBonusChestOffset(callback, offset));
}

// Takes the callback by value because the coroutine outlives the call that started it. It waits
// for at least one frame end, then until the along-path offset is near enough: gliding from -5 to
// -2 with an offset of 0.5, it calls back once z reaches -2.5. The preset is read anew each time,
// so a later switch changes the goal.
engine::Routine CameraController::WaitForBonusChestOffset(Callback<> callback, float offset) {
    do {
        co_await engine::WaitForEndOfFrame();
    } while (std::fabs(m_currTargetOffset.z - currentConfiguration().m_targetOffset.z) > offset);
    callback();
}

void CameraController::FixedUpdate() {
    const float deltaTime = engine::Time::fixedDeltaTime();
    // Glide goes first so that Follow places the rig with this step's offset and tilt.
    Glide(deltaTime);
    if (m_followCharacter && m_followTarget && m_character) Follow(deltaTime);
}

void CameraController::Glide(float deltaTime) {
    const CameraConfiguration& preset = currentConfiguration();
    // Compares squared lengths: 1e-10 means a distance of 0.00001, below which a value counts as
    // arrived and is left alone.
    const auto differs = [](const Vector3& a, const Vector3& b) {
        const Vector3 d = a - b;
        return engine::Dot(d, d) >= kMinGlideDistanceSquared;
    };
    if (differs(m_currTargetOffset, preset.m_targetOffset)) {
        m_currTargetOffset = engine::SmoothDamp(m_currTargetOffset, preset.m_targetOffset, m_currSmoothVelTargetOffset,
                                                kGlideTime, deltaTime);
    }
    if (differs(m_currTargetRot, preset.m_targetRotation)) {
        m_currTargetRot =
            engine::SmoothDamp(m_currTargetRot, preset.m_targetRotation, m_currSmoothVelTargetRot, kGlideTime, deltaTime);
    }
    engine::Camera* view = camera();
    if (view && view->fieldOfView != preset.m_targetFoV) {
        view->fieldOfView = engine::Mathf::SmoothDamp(view->fieldOfView, preset.m_targetFoV, m_currSmoothVelTargetFov,
                                                      kGlideTime, deltaTime);
    }
}

// Expects a bound runner and target, which FixedUpdate has checked. In the air, after death or
// when the ray misses, it changes nothing, so the last floor level and the snap flag hold.
void CameraController::ProbeFloor() {
    const ZorvikCharacter* runner = m_character.Get();
    const KinematicRigidbodyCharacterMotor* motor = runner->motor();
    if (!motor || !motor->isGrounded() || runner->isDead()) return;
    // With the default reach of 0.8, a target at height 2 starts the ray at 2.2 and finds floors
    // down to 1.4.
    const Vector3 origin = m_followTarget->transform().position() + engine::Vec3::up * kProbeOffset;
    engine::RaycastHit hit;
    if (!gameObject().world().physics().Raycast(origin, -engine::Vec3::up, hit, m_floorCheckDistance, m_floorLayers,
                                                engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    m_snapToCharacterY = false;
    m_floorLevel = hit.point.y + motor->groundThreshold();
}

float CameraController::CeilingLimit() const {
    const Vector3 origin = m_followTarget->transform().position() - engine::Vec3::up * kProbeOffset;
    engine::RaycastHit hit;
    const bool found = gameObject().world().physics().Raycast(origin, engine::Vec3::up, hit, m_ceilCheckDistance,
                                                              m_ceilLayers, engine::QueryTriggerInteraction::Collide);
    // A ceiling at 5 with a threshold of 0.5 gives 4.5; infinity leaves the height goal in Follow
    // as it is.
    return found ? hit.point.y - currentConfiguration().m_ceilThreshold : engine::Mathf::Infinity;
}

void CameraController::Follow(float deltaTime) {
    const PathController* path = PathController::Instance();
    if (!path) return;
    const CameraConfiguration& preset = currentConfiguration();
    const Vector3 target = m_followTarget->transform().position();
    const float distance = m_character->currentDistance();

    // Path frame at the runner's distance.
    const Vector3 d = path->GetDirection(distance);
    const Vector3 c = path->GetPosition(distance, 0.0f, true, false);
    const Vector3 up = engine::Vec3::up;
    const Vector3 right = engine::Cross(up, d);

    // Face the path with the preset's pitch and roll.
    const float yaw = engine::Quat::EulerAngles(engine::Quat::LookRotation(d)).y;
    transform().SetRotation(engine::Quat::Euler(m_currTargetRot.x, yaw, m_currTargetRot.y));

    // Drop the along-path offset, then keep to the centre line or trail the runner sideways.
    const Vector3 position = transform().position();
    const Vector3 relative = position - target;
    const float ux = engine::Dot(relative, right);
    const float uz = engine::Dot(relative, d);
    // How far the centre line lies to the runner's right; negative when the runner is on the right
    // of it.
    const float s = engine::Dot(c - target, right);
    // Level with the runner along the path. The offset is added in full at the end, so the
    // distance along the path does not lag behind.
    Vector3 q = position - d * uz;
    const float threshold = preset.m_sideThreshold;
    std::optional<Vector3> sideGoal;
    if (s > threshold) {
        // Leaves the camera one threshold to the runner's right, towards the centre line. With
        // threshold 1, the runner 3 left of the centre and the camera 2.5 to the runner's right,
        // the goal lies 1.5 further left: 1 from the runner, 2 from the centre.
        sideGoal = q - right * (ux - threshold);
    } else if (s < -threshold) {
        sideGoal = q - right * (ux + threshold);
    } else if (s > -threshold && s < threshold) {
        sideGoal = c;
    }
    if (sideGoal) {
        const Vector3 smoothed = engine::SmoothDamp(q, *sideGoal, m_currSmoothVelSide, kSideSmoothTime, deltaTime);
        q.x = smoothed.x;
        q.z = smoothed.z;
    }

    // Base height: the floor under the runner, or the runner's own height.
    ProbeFloor();
    float k = target.y;
    if (!m_snapToCharacterY) {
        // With the floor at 0 and a height threshold of 2, a jump to 1.5 keeps the base at 0, so
        // the camera does not bob. At 2.5 the flag is set, and the base stays the runner's height
        // until ProbeFloor finds a floor again.
        const bool nearFloor = target.y - m_floorLevel < preset.m_heightThreshold;
        // Fails when the runner drops far: with an offset of 3 and a down threshold of 1, a camera
        // at 3 gives up the floor once the runner is at -1 or lower.
        const bool nearRunner = position.y - target.y < preset.m_targetOffset.y + preset.m_downThreshold;
        if (nearFloor && nearRunner) {
            k = m_floorLevel;
        } else {
            m_snapToCharacterY = true;
            m_currSmoothVel = engine::Vec3::zero;
        }
    }
    const Vector3 o = d * m_currTargetOffset.z + up * m_currTargetOffset.y + right * m_currTargetOffset.x;
    k += o.y;

    // Slow for small climbs, quick for large ones, at once downwards.
    float smoothTime = preset.m_defaultSmoothTime;
    if (m_snapToCharacterY) {
        smoothTime = deltaTime;
        if (position.y < k) {
            // The gap as a share of the offset's height: offset 4 and gap 1 give 0.25, which
            // between times of 2 and 0.02 makes about 1.5 seconds. A gap of 4 or more gives the
            // short time, which is at least one step.
            const float t = engine::Mathf::Clamp01((k - position.y) / m_currTargetOffset.y);
            smoothTime = engine::Mathf::Lerp(preset.m_maxSmoothTime, std::max(preset.m_minSmoothTime, deltaTime), t);
        }
    }
    const float height = engine::Mathf::SmoothDamp(position.y, std::min(k, CeilingLimit()), m_currSmoothVel.y,
                                                   smoothTime, deltaTime);
    transform().SetPosition(Vector3(q.x + o.x, height, q.z + o.z));
}
