/*
 * Holds what the runner-based rules share: tuning values, power-up handlers built from base times
 * and upgrade levels, the choice between tutorial and regular collision handlers, and the reset,
 * stop and replacement of the runner. Side crashes work through shared state: a collision handler
 * raises m_sideCrashCount and starts m_timeUntilCrashReset, and Update clears the count when the
 * time is up. A loss is only announced by message, and the position noted at the crash waits in
 * m_revivePosition for the revive. The runner reference may be empty, so methods test it before
 * use.
 */
#include "run/rules/runner_game_rules.h"

#include <climits>
#include <string>

#include "character/armature/character_armature.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_upgrade_product.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "run/boards/common_board_handler.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/spring_handler.h"
#include "run/runner/distance_counter.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry/prefab_manager.h"

namespace ZK {

// Lists the tuning values only. Run state such as m_sideCrashCount, m_timeUntilCrashReset and
// m_revivePosition is left out.
void RunnerGameRules::Describe(engine::TypeBuilder<RunnerGameRules>& type) {
    type.Base<GameRules>()
        .Field("m_jetpackUpSpeed", &RunnerGameRules::m_jetpackUpSpeed)
        .Field("m_jetpackBaseTime", &RunnerGameRules::m_jetpackBaseTime)
        .Field("m_jetpackTimePerLevel", &RunnerGameRules::m_jetpackTimePerLevel)
        .Field("m_jetpackVelocityMultiplier", &RunnerGameRules::m_jetpackVelocityMultiplier)
        .Field("m_jetpackHeight", &RunnerGameRules::m_jetpackHeight)
        .Field("m_magnetDuration", &RunnerGameRules::m_magnetDuration)
        .Field("m_magnetTimePerLevel", &RunnerGameRules::m_magnetTimePerLevel)
        .Field("m_magnetRadius", &RunnerGameRules::m_magnetRadius)
        .Field("m_coinMultiplierTime", &RunnerGameRules::m_coinMultiplierTime)
        .Field("m_coinMultiplierTimePerLevel", &RunnerGameRules::m_coinMultiplierTimePerLevel)
        .Field("m_bootsDuration", &RunnerGameRules::m_bootsDuration)
        .Field("m_bootsTimePerLevel", &RunnerGameRules::m_bootsTimePerLevel)
        .Field("m_bootsJumpForce", &RunnerGameRules::m_bootsJumpForce)
        .Field("m_characterSpeedCurve", &RunnerGameRules::m_characterSpeedCurve)
        .Field("m_sideCrashResetTime", &RunnerGameRules::m_sideCrashResetTime)
        .Field("m_accelerationPerUnit", &RunnerGameRules::m_accelerationPerUnit)
        .Field("m_springJumpForce", &RunnerGameRules::m_springJumpForce)
        .Field("m_boardTime", &RunnerGameRules::m_boardTime)
        .Field("m_boardTimePerLevel", &RunnerGameRules::m_boardTimePerLevel)
        .Field("m_boardDestroyRadius", &RunnerGameRules::m_boardDestroyRadius);
}

// Changes the reference and nothing else: no handlers are added and the previous runner is not
// destroyed.
void RunnerGameRules::SetCharacter(ZorvikCharacter* runner) { m_character = runner; }

// Null in gives null out, so callers may pass a missing floor or collider straight through.
const ObstacleController* RunnerGameRules::ObstacleOf(const engine::GameObject* object) {
    return object ? object->GetComponentInParent<ObstacleController>() : nullptr;
}

const ObstacleController* RunnerGameRules::ObstacleOf(const engine::Collision& collision) {
    const engine::Collider* collider = collision.collider.Get();
    // The search starts at the collider's own object; the collision's object is the fallback when
    // no collider is set.
    return ObstacleOf(collider ? &collider->gameObject() : collision.gameObject.Get());
}

// Reduces the hit to a direction: a relative x velocity of -3.2 gives -1, and exactly 0 counts as
// +1, so the result is never 0.
float RunnerGameRules::SideImpact(const engine::Collision& collision) {
    return collision.relativeVelocity.x >= 0.0f ? 1.0f : -1.0f;
}

bool RunnerGameRules::TutorialPending() const {
    // Relies on the numeric order of TutorialPhase: reordering its values changes when the regular
    // collision handlers take over.
    return Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::MovementTutorial);
}

// A missing inventory or product counts as level 0, which leaves a power-up at its base time.
int RunnerGameRules::UpgradeLevel(const PowerUpUpgradeType type) const {
    const Store::TovoUpgradeProduct* product = m_inventory ? m_inventory->GetUpgradeProduct(type) : nullptr;
    if (!product) {
        engine::Log::Warning(std::string(TypeName()) + ": no upgrade product " + std::to_string(static_cast<int>(type)) +
                             ", level 0");
        return 0;
    }
    return product->currentLevel();
}

void RunnerGameRules::SetCollisionHandlers(const bool add) {
    // The state is read at each call, so a removal made after the tutorial is completed reaches
    // the regular pair, not the tutorial one. RemoveBothCollisionVariants does not depend on it.
    const bool pending = TutorialPending();
    (pending ? m_frontTutorial : m_front).Set(add);
    (pending ? m_sideTutorial : m_side).Set(add);
}

void RunnerGameRules::RemoveBothCollisionVariants() {
    m_front.Remove();
    m_frontTutorial.Remove();
    m_side.Remove();
    m_sideTutorial.Remove();
}

void RunnerGameRules::LeaveTutorialCollisions() {
    m_side.Replace(m_sideTutorial);
    m_front.Replace(m_frontTutorial);
    // Undoes the INT_MIN set by OnTutorialPhaseStart; from there, side hits could not climb to the
    // losing count.
    m_sideCrashCount = 0;
}

// Each time is base plus level times step: a base of 8 seconds with 2 per level gives 14 at level
// 3. Levels are read once, so a later upgrade does not reach handlers already added.
void RunnerGameRules::AddUpgradedPowerUpHandlers(engine::GameObject& object) const {
    object.AddComponent<JetpackHandler>()->Initialize(
        m_jetpackUpSpeed, m_jetpackBaseTime + m_jetpackTimePerLevel * UpgradeLevel(PowerUpUpgradeType::JetpackTime),
        m_jetpackVelocityMultiplier, m_jetpackHeight);
    object.AddComponent<BootsHandler>()->Initialize(
        m_bootsDuration + m_bootsTimePerLevel * UpgradeLevel(PowerUpUpgradeType::BootsTime), m_bootsJumpForce);
    object.AddComponent<MagnetHandler>()->Initialize(
        m_magnetDuration + m_magnetTimePerLevel * UpgradeLevel(PowerUpUpgradeType::MagnetTime), m_magnetRadius);
    object.AddComponent<CoinMultiplierHandler>()->Initialize(
        m_coinMultiplierTime + m_coinMultiplierTimePerLevel * UpgradeLevel(PowerUpUpgradeType::MultiplierTime));
    object.AddComponent<SpringHandler>();
}

// Adds a handler without looking for an existing one, which is why OnTutorialPhaseStart tests
// first.
void RunnerGameRules::AddCommonBoard(ZorvikCharacter& runner, const float boardTime) const {
    runner.gameObject().AddComponent<CommonBoardHandler>()->Initialize(boardTime, m_boardDestroyRadius, prefabList());
}

float RunnerGameRules::UpgradedBoardTime() const {
    return m_boardTime + m_boardTimePerLevel * UpgradeLevel(PowerUpUpgradeType::BoardTime);
}

// Equips a runner with the plain base times and reads no upgrade levels. SwapRunner uses it for
// the replacement runner.
void RunnerGameRules::AddBaseTimeHandlers(ZorvikCharacter& runner) const {
    engine::GameObject& object = runner.gameObject();
    object.AddComponent<JetpackHandler>()->Initialize(m_jetpackUpSpeed, m_jetpackBaseTime, m_jetpackVelocityMultiplier,
                                                      m_jetpackHeight);
    object.AddComponent<BootsHandler>()->Initialize(m_bootsDuration, m_bootsJumpForce);
    object.AddComponent<MagnetHandler>()->Initialize(m_magnetDuration, m_magnetRadius);
    AddCommonBoard(runner, m_boardTime);
    object.AddComponent<SpringHandler>();
    object.AddComponent<CoinHandler>()->Initialize();
    object.AddComponent<DistanceCounter>();
}

void RunnerGameRules::ResetCharacterState() {
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->Reset();
        // Set after Reset, so the rules' base jump speed has the last word.
        runner->SetJumpSpeed(baseJumpSpeed());
        runner->ResetCrashState();
    }
    // Cleared even when there is no runner, since the count belongs to the rules.
    m_sideCrashCount = 0;
}

void RunnerGameRules::ResetRules() {
    ResetCharacterPosition();
    ResetCharacterState();
}

void RunnerGameRules::ResetCharacterPosition() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    // Movement is stopped before the jump to the origin; the crash state is left to
    // ResetCharacterState.
    runner->StopMovement();
    runner->transform().SetPosition(engine::Vec3::zero);
}

// The dead flag and the disabled collisions outlast this call; whatever brings the runner back
// must reverse both, as OnRevive does.
void RunnerGameRules::StopDeadRunner() const {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetIsDead(true);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(false);
    runner->StopMovement();
}

void RunnerGameRules::NoteRevivePosition(const ObstacleController& obstacle) {
    const ZorvikCharacter* runner = m_character.Get();
    // Only an indestructible obstacle needs a respawn point, since the revive clears the others
    // away. For those, the stored position is left unchanged.
    if (obstacle.indestructible() && runner) m_revivePosition = obstacle.GetRespawnPosition(runner->transform().position());
}

// Only broadcasts; stopping the runner is a separate step in StopDeadRunner.
void RunnerGameRules::Lose() const { Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose); }

void RunnerGameRules::Update() {
    // Zero or less means no countdown is running. With a reset time of 2 seconds, a second bump
    // after 1.5 seconds finds the count at 1, and one after 2.5 seconds finds it back at 0.
    if (!(m_timeUntilCrashReset > 0.0f)) return;
    m_timeUntilCrashReset -= engine::Time::deltaTime();
    if (m_timeUntilCrashReset <= 0.0f) m_sideCrashCount = 0;
}

// Bumps the runner back without counting or losing, so the player may hit the sides repeatedly
// while learning.
void RunnerGameRules::OnCharacterSideCollisionTutorial(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->Crash(0.0f, SideImpact(collision));
    runner->MoveToLastLane();
}

void RunnerGameRules::OnTutorialPhaseStart(const TutorialPhase phase) {
    // Done for every phase, before the board check below. A counted side hit would give INT_MIN +
    // 1, far below the losing count of 2.
    m_sideCrashCount = INT_MIN;
    ZorvikCharacter* runner = m_character.Get();
    if (phase != TutorialPhase::Board || !runner) return;
    // A runner that already has a board handler keeps it, with the time it was given.
    if (!runner->GetComponent<CommonBoardHandler>()) AddCommonBoard(*runner, m_boardTime);
    GiveLessonBoard();
}

// The board lesson's wall lets only a worn board through: a player without a board gets one.
void RunnerGameRules::GiveLessonBoard() {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    KxLib::Store::Product* const boards = inventory ? inventory->GetConsumableProduct(ConsumableType::Board) : nullptr;
    if (!boards) {
        engine::Log::Warning(std::string(TypeName()) + ": no board consumable to give for the board lesson");
        return;
    }
    // Stock is a float, so anything below one whole board counts as none. A player holding one or
    // more gets nothing, and repeating the lesson does not pile up boards.
    if (boards->stock() < 1.0f) inventory->GiveProduct(boards, 1.0f, false, nullptr);
}

void RunnerGameRules::OnCharacterChanged(const CharacterType selectedCharType) {
    const PrefabManager* registry = prefabList();
    const ZorvikCharacter* source = registry ? registry->GetCharacter(selectedCharType) : nullptr;
    if (!source) {
        engine::Log::Warning(std::string(TypeName()) + ".OnCharacterChanged: no runner template of character " +
                             std::to_string(static_cast<int>(selectedCharType)) + ", keeping the runner");
        return;
    }
    // Kept before m_character is overwritten, as SwapRunner still needs the old runner for its
    // animation state.
    const engine::Ref<ZorvikCharacter> oldRunner = m_character;
    m_character = gameObject().world().Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    // m_character already names the new runner, so both resets act on it and leave the old one
    // untouched.
    ResetCharacterPosition();
    ResetCharacterState();
    gameObject().world().StartRoutine(*this, SwapRunner(oldRunner, m_character));
}

// Two frames on, the new runner takes over the old one's animation state and the old one goes.
engine::Routine RunnerGameRules::SwapRunner(const engine::Ref<ZorvikCharacter> oldRunner,
                                            const engine::Ref<ZorvikCharacter> newRunner) {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    // Looked up again after the waits, because either runner may have been destroyed meanwhile. If
    // the new one is gone, the old one is not destroyed here.
    ZorvikCharacter* runner = newRunner.Get();
    if (!runner) co_return;
    if (ZorvikCharacter* old = oldRunner.Get()) {
        // Must come before the Destroy below, which takes the source of the copied state.
        if (old->armature() && runner->armature()) runner->armature()->CopyFromAnimationState(*old->armature());
        gameObject().world().Destroy(&old->gameObject());
    }
    // Handlers are added before the broadcast, so listeners receive a runner that is already
    // equipped.
    AddBaseTimeHandlers(*runner);
    Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
}

}  // namespace ZK
