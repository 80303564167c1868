/*
 * Drives one thrown projectile. Start copies its lifetime and quota from the world's statics, sets
 * a velocity along the path and prepares a hit sound. FixedUpdate spins it and lifts or lowers it
 * when the floor changes enough, while OnTriggerEnter smashes obstacles, leaves coins in their
 * place and counts the quota down. The projectile ends when its time runs out or its quota is
 * spent, whichever comes first.
 */
#include "run/punch/boomerang_movement.h"

#include <cmath>

#include "character/effects/crash_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "foundation/util/extension_methods.h"
#include "run/boards/boards_texts.h"
#include "run/pickups/pickups_texts.h"
#include "run/punch/boomerang_handler.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_spawner_flat_boomerang.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"

void BoomerangMovement::Describe(engine::TypeBuilder<BoomerangMovement>& type) {
    type.Field("m_height", &BoomerangMovement::m_height)
        .Field("m_velocity", &BoomerangMovement::m_velocity)
        .Field("coinSpawner", &BoomerangMovement::coinSpawner)
        .Field("m_audioSourceHitObtacles", &BoomerangMovement::m_audioSourceHitObtacles)
        .Field("m_boomerangObject", &BoomerangMovement::m_boomerangObject)
        .Field("m_rotateFactor", &BoomerangMovement::m_rotateFactor);
}

void BoomerangMovement::Start() {
    engine::World& world = gameObject().world();
    // Both values are read once, so a later upgrade does not change a projectile already in
    // flight.
    m_duration = BoomerangHandler::projectileTime(world);
    m_destroyLimit = BoomerangHandler::projectileObstacles(world);
    world.Destroy(&gameObject(), m_duration);
    rb = GetComponent<engine::Rigidbody>();
    m_floorMask = engine::Layers::GetMask(PickupsTexts::kFloorLayer);
    m_obstacleLayer = engine::Layers::NameToLayer(BoardsTexts::kObstacleLayer);
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    const PathController* const path = PathController::Instance();
    if (runner && path) {
        const engine::Vector3 direction = path->GetDirection(runner->currentDistance());
        // A zero direction gives no heading to look along, so the rotation is then left as it was.
        if (engine::Magnitude(direction) > 0.0f) transform().SetRotation(engine::Quat::LookRotation(direction, engine::Vec3::up));
        // The runner's speed is sampled once, at the start. At a speed of 20 and an m_velocity of
        // 1.5 the projectile flies at 30 for a unit direction, even if the runner slows down
        // later.
        if (rb) rb->SetVelocity(direction * runner->currentSpeed() * m_velocity);
    }
    engine::Vector3 position = transform().position();
    position.y = m_height;
    transform().SetPosition(position);
    if (engine::GameObject* const visual = m_boomerangObject.Get()) {
        // A random starting turn keeps projectiles thrown together from spinning in step.
        const float spin = static_cast<float>(world.random().Range(0, 360));
        visual->transform().SetEulerAngles({kVisualTilt, spin, 0.0f});
    }
    PrepareHitSound();
}

void BoomerangMovement::PrepareHitSound() {
    const engine::GameObject* const source = m_audioSourceHitObtacles.Get();
    if (!source) return;
    m_audio = gameObject().world().Instantiate(*source, &transform(), false);
    if (m_audio) ExtensionMethods::ResetTransformation(m_audio->transform());
}

void BoomerangMovement::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // The factor is doubled: 90 on an axis turns the projectile 180 degrees a second.
    transform().SetEulerAngles(transform().eulerAngles() + m_rotateFactor * 2.0f * step);
    // The ray starts m_height above the projectile, so a floor that has risen past it can still be
    // found. With a height of 3, the ray of 20 reaches 17 below the projectile.
    const engine::Vector3 origin = transform().position() + engine::Vec3::up * m_height;
    if (!engine::Physics::Current().Raycast(origin, -engine::Vec3::up, m_floorHit, kRayLength, m_floorMask)) return;
    // Small floor changes are not followed.
    if (std::abs(m_floorHit.point.y - m_previousPointHeight) <= kFollowedFloorChange) return;
    m_previousPointHeight = m_floorHit.point.y;
    engine::Vector3 local = transform().localPosition();
    // With a height of 3, a floor at 4 puts the projectile at 7.5. A world height is written into
    // a local position here, and the two agree while the projectile has no parent.
    local.y = m_floorHit.point.y + m_height + kFloorClearance;
    transform().SetLocalPosition(local);
}

void BoomerangMovement::OnTriggerEnter(engine::Collider& other) {
    // A spent quota stops further smashes even if another contact arrives before the projectile is
    // gone.
    if (m_destroyLimit <= 0) return;
    if (other.gameObject().layer() != m_obstacleLayer) return;
    ObstacleController* const obstacle = other.gameObject().GetComponentInParent<ObstacleController>();
    if (!obstacle || obstacle->indestructible()) return;
    engine::World& world = gameObject().world();
    // The sound, the crash effect and the coins all read the obstacle or its collider, so they
    // come before its destruction.
    PlayHitSound(other.transform().position());
    if (CrashEffect* const crash = CrashEffect::instance()) crash->Play(other);
    LeaveCoinGroup(*obstacle);
    world.Destroy(&obstacle->gameObject());
    if (--m_destroyLimit == 0) world.Destroy(&gameObject());
}

void BoomerangMovement::LeaveCoinGroup(const ObstacleController& obstacle) const {
    const CoinSpawnerFlatBoomerang* const group = coinSpawner.Get();
    const PathController* const path = PathController::Instance();
    if (!group || !path) return;
    const engine::Vector3 at = obstacle.transform().position();
    const float worldDistance = path->GetDistance(at);
    const int lane = path->GetNearestLane(worldDistance, at);
    engine::Vector3 point = path->GetPositionLaneIndex(worldDistance, lane, true);
    // This takes the projectile's height off again to get near the floor: 3 gives 0 at the start,
    // and 7.5 gives 4.5 over a floor at 4.
    point.y = transform().position().y - m_height;
    // It belongs to the smashed obstacle's module, as an obstacle placed there.
    ObstacleModule* const module = obstacle.gameObject().GetComponentInParent<ObstacleModule>();
    CoinSpawnerFlatBoomerang::SpawnAt(*group, point, obstacle.transform().rotation(),
                                      module ? &module->transform() : nullptr);
}

void BoomerangMovement::PlayHitSound(const engine::Vector3& position) {
    if (engine::GameObject* const sound = m_audio.Get()) {
        sound->SetActive(true);
        // Detached, the sound can play on when this same hit destroys the projectile.
        sound->transform().SetParent(nullptr, true);
        sound->transform().SetPosition(position);
        if (auto* const source = sound->GetComponent<engine::AudioSource>()) source->Play();
        gameObject().world().Destroy(sound, kHitSoundSeconds);
    }
    // A fresh copy takes over m_audio for the next hit, so OnDestroy removes the unplayed copy and
    // not the one still sounding.
    PrepareHitSound();
}

void BoomerangMovement::OnDestroy() {
    if (engine::GameObject* const sound = m_audio.Get()) gameObject().world().Destroy(sound);
}
