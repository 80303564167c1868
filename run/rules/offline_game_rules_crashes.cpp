// The crashes, the revive and the board hand-over of the single-player
// rules.
#include <glm/geometric.hpp>

#include "character/effects/smoke_curtain.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/events/messenger.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace ZK {
namespace {

// Crash impacts: a plant that stops the runner, a plant that eats it, an eating vehicle, a
// deadly floor.
constexpr float kPlantFrontImpact = -1.5f;
// Plant and vehicle impacts are passed as the first argument of Crash, while the floor impact goes
// in the second.
constexpr float kPlantEatImpact = -5.5f;
constexpr float kCocoImpact = -4.5f;
constexpr float kDeadlyFloorImpact = -3.5f;
// The revive's clearing search: passes, the radius cleared each pass and the ray ahead.
constexpr int kClearingPasses = 101;
constexpr float kClearingRadius = 50.0f;
constexpr float kClearingRay = 35.0f;
// Below this squared length the revive position counts as unset (the vector equality tolerance).
constexpr float kUnsetSqrLength = 9.99999944e-11f;

}  // namespace

// Moves the transform only. Lane, speed and crash flags stay as they were, so OnRevive has to
// restore them itself.
void OfflineGameRules::PlaceRunner(const engine::Vector3& position) const {
    if (ZorvikCharacter* runner = m_character.Get()) runner->transform().SetPosition(position);
}

void OfflineGameRules::ChaseRunner() const {
    if (KinematicsManager* kinematics = KinematicsManager::Instance()) kinematics->PlayFallowPlayer();
}

// One hit on an obstacle ends the run, whichever reaction is played. A hit with no
// ObstacleController up its parents, or a missing runner, is ignored.
void OfflineGameRules::OnCharacterFrontCollision(const engine::Collision& collision) {
    const ObstacleController* obstacle = ObstacleOf(collision);
    ZorvikCharacter* runner = m_character.Get();
    if (!obstacle || !runner) return;
    // Noted before any reaction, because the CocoController branch moves the runner and the
    // respawn point is worked out from where it crashed.
    NoteRevivePosition(*obstacle);
    const engine::GameObject& hit = obstacle->gameObject();
    if (const auto* plant = hit.GetComponentInParent<CarnivorousPlantController>()) {
        using Type = CarnivorousPlantController::CollisionTypes;
        const Type type = plant->GetCollisionType(runner->transform().position());
        // A collision type that is neither of these two crashes nothing, yet its animation is
        // played and the run is still lost.
        if (type == Type::FrontCollision) runner->Crash(kPlantFrontImpact, 0.0f);
        if (type == Type::Eat) runner->Crash(kPlantEatImpact, 0.0f);
        plant->PlayAnimation(type);
    } else if (const auto* coco = hit.GetComponentInParent<CocoController>()) {
        runner->Crash(kCocoImpact, 0.0f);
        runner->transform().SetPosition(coco->transform().position());
        coco->PlayEatAnimation();
    } else if (KinematicsManager* kinematics = KinematicsManager::Instance()) {
        kinematics->PlayFrontCollision(collision);
    }
    Lose();
}

// The first obstacle hit raises the count from 0 to 1: the runner is bumped back to its last lane
// and the chase starts. A second hit before Update clears the count makes it 2 and loses the run.
// Hits on anything but an obstacle only bump, with no count and no chase.
void OfflineGameRules::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    const ObstacleController* obstacle = ObstacleOf(collision);
    if (obstacle) {
        ++m_sideCrashCount;
        // Each counted hit restarts the whole window. The reset time must be above zero, since
        // Update ignores a timer at zero and would leave the count standing.
        m_timeUntilCrashReset = m_sideCrashResetTime;
        if (m_sideCrashCount > 1) {
            NoteRevivePosition(*obstacle);
            if (KinematicsManager* kinematics = KinematicsManager::Instance()) kinematics->PlaySideCollision(collision);
            Lose();
            return;
        }
    }
    runner->Crash(0.0f, SideImpact(collision));
    runner->MoveToLastLane();
    if (obstacle) ChaseRunner();
}

void OfflineGameRules::OnCharacterGrounded(engine::GameObject* floor) {
    const ZorvikCharacter* runner = m_character.Get();
    // A runner already marked dead is skipped, so its landing broadcasts no Lose.
    if (!runner || runner->isDead()) return;
    const ObstacleController* obstacle = ObstacleOf(floor);
    if (!obstacle || !obstacle->killOnWalkOver()) return;
    NoteRevivePosition(*obstacle);
    if (CharacterArmature* rig = runner->armature()) rig->Crash(0.0f, kDeadlyFloorImpact);
    Lose();
}

// The runner is placed first and made vulnerable last: collisions return only after the way is
// cleared, and InGame is broadcast once the crash state is clean.
void OfflineGameRules::OnRevive(const ReviveType reviveType) {
    GameRules::OnRevive(reviveType);
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    // The limit means within about 0.00001 units of the origin. An unset position revives the
    // runner where it stands.
    if (glm::dot(m_revivePosition, m_revivePosition) >= kUnsetSqrLength) PlaceRunner(m_revivePosition);
    ClearWayAhead();
    runner->MoveToNearestLane();
    // Forgotten only now, because ClearWayAhead may store a new position too.
    m_revivePosition = engine::Vec3::zero;
    SmokeCurtain::Instance().Play(runner->transform().position());
    runner->SetIsDead(false);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(true);
    runner->ResetCrashState();
    // A loss by side crashes leaves the count at 2, so without this the next bump would lose at
    // once.
    m_sideCrashCount = 0;
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    ChaseRunner();
}

// Clears the obstacles around the runner and steps it from respawn point to respawn point while
// an indestructible obstacle lies on the ray ahead.
void OfflineGameRules::ClearWayAhead() {
    // Not tested for null here: OnRevive has already returned when there is no runner.
    const ZorvikCharacter* runner = m_character.Get();
    engine::Physics& physics = gameObject().world().physics();
    // The bound ends the search even if every respawn point faces another obstacle; the runner
    // then stays at the last point tried.
    for (int pass = 0; pass < kClearingPasses; ++pass) {
        if (Spawner* spawner = spawnerInstance()) spawner->DeleteObstacles(kClearingRadius);
        const engine::Transform& at = runner->transform();
        physics.RaycastAll(at.position(), at.forward(), m_hits, kClearingRay);
        const ObstacleController* blocking = nullptr;
        for (const engine::RaycastHit& hit : m_hits) {
            const ObstacleController* obstacle = ObstacleOf(hit.collider ? &hit.collider->gameObject() : nullptr);
            // The first indestructible hit in list order decides, whatever its distance. Others on
            // the ray do not block.
            if (obstacle && obstacle->indestructible()) {
                blocking = obstacle;
                break;
            }
        }
        if (!blocking) return;
        m_revivePosition = blocking->GetRespawnPosition(at.position());
        PlaceRunner(m_revivePosition);
    }
}

void OfflineGameRules::OnBoardEquipped() {
    GameRules::OnBoardEquipped();
    // Both variants go, since the tutorial state may have changed after the handlers were added.
    // Until they return, collisions and landings are not judged here.
    RemoveBothCollisionVariants();
    m_grounded.Remove();
}

// The variant is picked when the board ends, not when it was equipped.
void OfflineGameRules::OnBoardOver() { SetCollisionAndGroundedHandlers(true); }

// Slows the runner to three quarters, for example from 20 to 15, and stops judging regular side
// hits until OnBalanceEnd.
void OfflineGameRules::OnBalanceStart() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->AddSpeedGetter(m_balanceSpeed);
    m_side.Remove();
}

void OfflineGameRules::OnBalanceEnd() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->RemoveSpeedGetter(m_balanceSpeed);
    m_side.Add();
}

}  // namespace ZK
