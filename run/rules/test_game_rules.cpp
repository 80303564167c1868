/*
 * Runs a test game from game-state calls and messenger events. Initialize fetches the inventory
 * and subscribes the handlers; OnGameStart then builds the runner and hands it to the spawner.
 * Collision handlers turn an obstacle hit into a crash, note a revive position and end in Lose;
 * OnRevive uses that position and clears it. Boards and tutorial phases change which collision
 * variant is subscribed, and Stop takes the subscriptions out again.
 */
#include "run/rules/test_game_rules.h"

#include <string>

#include <glm/geometric.hpp>

#include "character/effects/smoke_curtain.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "run/boards/common_board_handler.h"
#include "run/pickups/coin_handler.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/modes_texts.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace ZK {
namespace {

using GameState = TovoEvent::GameStateEvents;

// Front impacts: a vehicle, a low obstacle run into, anything taller.
constexpr float kVehicleImpact = -1.5f;
constexpr float kLowObstacleImpact = -2.5f;
constexpr float kTallObstacleImpact = -0.5f;
// Below this squared length the revive position counts as unset.
constexpr float kTestUnsetSqrLength = 9.99999944e-11f;

void Log(const std::string_view line) { engine::Log::Info(line); }

}  // namespace

void TestGameRules::Describe(engine::TypeBuilder<TestGameRules>& type) { type.Base<RunnerGameRules>(); }

void TestGameRules::Initialize() {
    GameRules::Initialize();
    m_inventory = Store::TovoInventory::Instance();
    SetCollisionHandlers(true);
    m_boardEquipped.Add();
    m_boardOver.Add();
    m_characterChanged.Add();
    m_boardChanged.Add();
    m_phaseStarted.Add();
    m_phaseCompleted.Add();
    m_distanceUpdated.Add();
}

void TestGameRules::Stop() {
    GameRules::Stop();
    // Both variants go, because the one added followed the tutorial state saved at that time,
    // which may have moved on since.
    RemoveBothCollisionVariants();
    m_boardEquipped.Remove();
    m_boardOver.Remove();
    m_characterChanged.Remove();
    m_boardChanged.Remove();
    m_phaseStarted.Remove();
    m_phaseCompleted.Remove();
    m_distanceUpdated.Remove();
}

void TestGameRules::OnDestroy() {
    GameRules::OnDestroy();
    // May follow an earlier Stop: removing a subscription that is already out does nothing.
    Stop();
}

void TestGameRules::OnGameInitialized() { Log(ModesTexts::kTestGameInitializedLog); }

void TestGameRules::OnGameStart() {
    GameRules::OnGameStart();
    Log(ModesTexts::kTestGameStartLog);
    // Has to run before m_character is read, so that the spawner follows the new runner and not
    // the one it replaces.
    InitializeCharacter();
    ZorvikCharacter* runner = m_character.Get();
    Spawner* spawner = spawnerInstance();
    if (!runner || !spawner) return;
    spawner->SetCheckTransform(&runner->transform());
    spawner->SetCharacterController(runner);
}

void TestGameRules::InitializeCharacter() {
    const PrefabManager* registry = prefabList();
    // Without an inventory the character with number 0 is asked for.
    const CharacterType selected = m_inventory ? m_inventory->selectedCharacter() : CharacterType{};
    const ZorvikCharacter* source = registry ? registry->GetCharacter(selected) : nullptr;
    if (!source) {
        engine::Log::Warning("TestGameRules: no runner template of character " +
                             std::to_string(static_cast<int>(selected)));
        return;
    }
    // The old runner is destroyed only once a template is found; a missing template returns above
    // and leaves it in place.
    if (ZorvikCharacter* old = m_character.Get()) gameObject().world().Destroy(&old->gameObject());
    ZorvikCharacter* runner = gameObject().world().Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    m_character = runner;
    engine::GameObject& object = runner->gameObject();
    object.AddComponent<DistanceCounter>();
    object.AddComponent<CoinHandler>()->Initialize();
    object.AddComponent<Endless::HighscoreChecker>();
    object.AddComponent<DistanceSpeedMultiplier>()->Initialize(m_characterSpeedCurve);
    AddUpgradedPowerUpHandlers(object);
    // A runner built while the basic tutorial is pending gets no common board here.
    if (!TutorialPending()) AddCommonBoard(*runner, UpgradedBoardTime());
    runner->transform().SetPosition(engine::Vec3::zero);
    ResetCharacterState();
    // Sent last, so listeners receive a runner that already has its handlers, position and reset
    // state.
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

void TestGameRules::OnIngame() {
    Log(ModesTexts::kTestIngameLog);
    ZorvikCharacter* runner = m_character.Get();
    if (runner && !runner->isDead()) runner->StartMovement();
}

void TestGameRules::OnGamePaused() {
    Log(ModesTexts::kTestGamePausedLog);
    engine::Time::SetTimeScale(0.0f);
}

void TestGameRules::OnGameResumed() {
    Log(ModesTexts::kTestGameResumedLog);
    // Goes back to 1 whatever the scale was before the pause, and does so before InGame is sent,
    // so its listeners run with time moving again. A dead runner gets the time scale but no
    // InGame.
    engine::Time::SetTimeScale(1.0f);
    const ZorvikCharacter* runner = m_character.Get();
    if (runner && !runner->isDead()) Messenger::Broadcast<>(GameState::InGame);
}

void TestGameRules::OnLose() {
    Log(ModesTexts::kTestLoseLog);
    StopDeadRunner();
}

void TestGameRules::OnGameOver() {
    Log(ModesTexts::kTestGameOverLog);
    StopDeadRunner();
    if (m_inventory) m_inventory->AddCurrencyStock(CurrencyType::virtualCoin, coinValue());
}

void TestGameRules::OnReset() {
    Log(ModesTexts::kTestResetLog);
    if (m_inventory) m_inventory->AddCurrencyStock(CurrencyType::virtualCoin, coinValue());
    ResetRules();
    if (ZorvikCharacter* runner = m_character.Get()) runner->BeginIntroAnimation();
}

// Brings the runner back to life in place or at the noted position. The life flag, collisions and
// crash state are restored first, and InGame goes out last, when the runner is ready to run.
void TestGameRules::OnRevive(ReviveType /*reviveType*/) {
    Log(ModesTexts::kTestReviveLog);
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetIsDead(false);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(true);
    runner->ResetCrashState();
    // The zero vector means that no position was noted: its squared length 0 is below the limit
    // and the runner stays where it is. A point one unit from the origin gives 1 and is used.
    if (glm::dot(m_revivePosition, m_revivePosition) >= kTestUnsetSqrLength) {
        runner->transform().SetPosition(m_revivePosition);
        if (const PathController* path = PathController::Instance()) {
            // Keeps the distance in step with the jump in position; without a path the old
            // distance stays.
            runner->SetCurrentDistance(path->GetDistance(m_revivePosition));
        }
    }
    // Follows the position change, since the nearest lane depends on where the runner now stands.
    runner->MoveToNearestLane();
    // Cleared so that a later revive does not reuse this point.
    m_revivePosition = engine::Vec3::zero;
    SmokeCurtain::Instance().Play(runner->transform().position());
    // The next scrape counts as a first one again and does not lose the run.
    m_sideCrashCount = 0;
    Messenger::Broadcast<>(GameState::InGame);
}

// A touch without an obstacle, or with no runner, is ignored; any other front hit loses the run,
// and the impact value only tells the crash which kind it was.
void TestGameRules::OnCharacterFrontCollision(const engine::Collision& collision) {
    const ObstacleController* obstacle = ObstacleOf(collision);
    ZorvikCharacter* runner = m_character.Get();
    if (!obstacle || !runner) return;
    NoteRevivePosition(*obstacle);
    if (obstacle->gameObject().GetComponentInParent<TovoController>()) {
        runner->Crash(kVehicleImpact, 0.0f);
    } else {
        const engine::Collider* touched = collision.collider.Get();
        const KinematicRigidbodyCharacterMotor* motor = runner->motor();
        // Compares the top corner of the touched bounds, in the runner's own space, with the
        // motor's height. At a height of 2, a top at 1.2 is low and gives -2.5, while a top at
        // exactly 2 is tall and gives -0.5. A missing collider or motor also counts as tall.
        const bool low = touched && motor &&
                         runner->transform().InverseTransformPoint(touched->bounds().max()).y < motor->height();
        runner->Crash(low ? kLowObstacleImpact : kTallObstacleImpact, 0.0f);
    }
    Lose();
}

void TestGameRules::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    // Only obstacles count towards losing; a scrape on anything else skips to the push back below.
    if (const ObstacleController* obstacle = ObstacleOf(collision)) {
        Log(ModesTexts::kTestSideCrashLog);
        ++m_sideCrashCount;
        // Every counted scrape starts the window again at its full length, 2 seconds unless
        // changed.
        m_timeUntilCrashReset = m_sideCrashResetTime;
        // The first scrape raises the count from 0 to 1 and falls through to the push back.
        // Another before the count is reset makes it 2, which loses the run and returns without
        // changing lane.
        if (m_sideCrashCount > 1) {
            NoteRevivePosition(*obstacle);
            runner->Crash(kTallObstacleImpact, 0.0f);
            Log(std::string(ModesTexts::kTestSideCrashLoseLog) + std::to_string(m_sideCrashCount));
            Lose();
            return;
        }
    }
    runner->Crash(0.0f, SideImpact(collision));
    runner->MoveToLastLane();
}

void TestGameRules::OnCharacterSideCollisionTutorial(const engine::Collision& collision) {
    Log(ModesTexts::kTestSideCrashTutorialLog);
    RunnerGameRules::OnCharacterSideCollisionTutorial(collision);
}

void TestGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    // Only the last phase swaps the collision handlers, but each ended phase is saved: after Jump
    // the number is 1, still below MovementTutorial's 5, so the tutorial remains pending.
    if (phase == TutorialPhase::MovementTutorial) LeaveTutorialCollisions();
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase));
}

// The swapped runner also gets its speed curve.
void TestGameRules::AddBaseTimeHandlers(ZorvikCharacter& runner) const {
    RunnerGameRules::AddBaseTimeHandlers(runner);
    runner.gameObject().AddComponent<DistanceSpeedMultiplier>()->Initialize(m_characterSpeedCurve);
}

}  // namespace ZK
