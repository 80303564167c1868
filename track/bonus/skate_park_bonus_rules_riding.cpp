// Riding the skate park: grinds on the surfaces tagged for them, the ramp trail, and the first
// crash, which ends the park.
#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "run/rules/runner_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_bonus_rules.h"

namespace {

// Forward impacts of a front crash: over a low obstacle, and into anything else.
constexpr float kLowFrontImpact = -2.5f;
constexpr float kFrontImpact = -0.5f;
// The grind rays: from this high above the runner, this long, and the look-ahead this far ahead.
constexpr float kRayRise = 5.0f;
constexpr float kRayLength = 10.0f;
constexpr float kLookAhead = 13.0f;
// A grind starts once the runner falls at least this fast.
constexpr float kGrindFallSpeed = -5.0f;

}  // namespace

void SkateParkBonusRules::SetInRamp(const bool value) {
    if (engine::GameObject* trail = m_trailRamp.Get()) trail->SetActive(value);
}

void SkateParkBonusRules::OnCharacterGrounded(engine::GameObject* floor) {
    const bool fistable = floor && floor->CompareTag(BonusTexts::kFistableTag);
    m_isFisting = fistable;
    if (ZK::CharacterArmature* armature = m_character ? m_character->armature() : nullptr) armature->SetSkateFist(fistable);
    if (engine::GameObject* sparks = m_fistParticles.Get()) sparks->SetActive(fistable);
    SetInRamp(false);
}

void SkateParkBonusRules::OnCharacterJumped() {
    if (engine::GameObject* sparks = m_fistParticles.Get()) sparks->SetActive(false);
    const ZorvikCharacter* runner = m_character.Get();
    if (runner && runner->motor() && !runner->motor()->isGrounded()) CharacterLandingFist();
    TutorialStepEnd();
}

void SkateParkBonusRules::OnMovedSide() {
    const ZorvikCharacter* runner = m_character.Get();
    if (runner && runner->motor() && runner->armature()) {
        runner->armature()->SetLastLane(runner->motor()->nearestLane());
        runner->armature()->SetCurrentLane(static_cast<int>(runner->currentLane()));
        if (!runner->motor()->isGrounded()) CharacterLandingFist();
    }
    TutorialStepEnd();
}

// Looks down onto the runner's lane ahead: a grind surface there starts the wait for the
// landing on it, anything else ends the grind.
void SkateParkBonusRules::CharacterLandingFist() {
    const ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    const engine::Transform& body = runner->transform();
    const engine::Vector3 at = body.position();
    const engine::Vector3 origin{runner->currentLane() * kLaneWidth, at.y + kRayRise, at.z + kLookAhead};
    engine::RaycastHit hit;
    if (!gameObject().world().physics().Raycast(origin, -body.up(), hit, kRayLength)) return;
    if (m_waitForGrind) StopCoroutine(m_waitForGrind);
    m_waitForGrind = {};
    if (hit.collider && hit.collider->gameObject().CompareTag(BonusTexts::kFistableTag)) {
        m_waitForGrind = StartCoroutine(WaitForGrind());
    } else if (runner->armature()) {
        runner->armature()->SetSkateFist(false);
    }
}

engine::Routine SkateParkBonusRules::WaitForGrind() {
    co_await engine::WaitForEndOfFrame();
    const engine::Ref<ZorvikCharacter> runner = m_character;
    while (runner && runner->velocity().y > kGrindFallSpeed) co_await engine::WaitForFixedUpdate();
    m_waitForGrind = {};
    ZK::CharacterArmature* armature = runner ? runner->armature() : nullptr;
    if (!armature) co_return;
    if (runner->currentLane() == 0.0f) armature->SetSkateRandomFist();
    armature->SetSkateFist(true);
}

// Whether the runner's lane below it is a grind surface (its own colliders not counted).
bool SkateParkBonusRules::CheckFistOnLane() const {
    const ZorvikCharacter* runner = m_character.Get();
    if (!runner) return false;
    const engine::Transform& body = runner->transform();
    const engine::Vector3 at = body.position();
    const engine::Vector3 origin{runner->currentLane() * kLaneWidth, at.y + kRayRise, at.z};
    const int layers = ~engine::Layers::GetMask(BonusTexts::kCharacterLayer);
    engine::RaycastHit hit;
    if (!gameObject().world().physics().Raycast(origin, -body.up(), hit, kRayLength, layers)) return false;
    return hit.collider && hit.collider->gameObject().CompareTag(BonusTexts::kFistableTag);
}

// The harder impact when the obstacle's top, in the runner's frame, stays below the runner's
// capsule height.
float SkateParkBonusRules::FrontImpact(const engine::Collision& collision) const {
    const engine::Collider* collider = collision.collider.Get();
    const ZorvikCharacter* runner = m_character.Get();
    if (!collider || !runner || !runner->motor()) return kFrontImpact;
    const engine::Bounds bounds = collider->bounds();
    const engine::Transform& frame = runner->transform();
    const float halfHeight = frame.InverseTransformPoint(bounds.extents).y;
    if (halfHeight <= 0.0f) return kFrontImpact;
    const float topHeight = frame.InverseTransformPoint(bounds.max()).y;
    return engine::Mathf::Round(topHeight) < runner->motor()->height() ? kLowFrontImpact : kFrontImpact;
}

void SkateParkBonusRules::OnCharacterFrontCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    const float impact = FrontImpact(collision);
    if (ZK::CharacterArmature* armature = runner->armature()) armature->SetSkateFist(CheckFistOnLane());
    runner->Crash(impact, 0.0f);
    DestroyParticles();
    OnLose();
}

// Only a scrape on an obstacle crashes; a wall or a rail is part of the ride.
void SkateParkBonusRules::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner || !ZK::RunnerGameRules::ObstacleOf(collision)) return;
    runner->Crash(0.0f, ZK::RunnerGameRules::SideImpact(collision));
    DestroyParticles();
    OnLose();
}

void SkateParkBonusRules::DestroyParticles() {
    engine::World& world = gameObject().world();
    if (engine::GameObject* sparks = m_fistParticles.Get()) world.Destroy(sparks);
    if (engine::GameObject* trail = m_trailRamp.Get()) world.Destroy(trail);
}

// A crash ends the park, never the run: no revive is offered.
void SkateParkBonusRules::OnLose() {
    SetPauseButtonVisible(false);
    if (ZorvikCharacter* runner = m_character.Get()) {
        if (runner->motor()) runner->motor()->SetCollisionsEnabled(false);
        runner->StopMovement();
        runner->SetIsDead(true);
    }
    ReportAnalytics(BonusTexts::kBonusLost);
    EndSection();
}
