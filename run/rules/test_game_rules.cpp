#include "run/rules/test_game_rules.h"

#include <climits>
#include <string>

#include <glm/geometric.hpp>

#include "character/armature/character_armature.h"
#include "character/effects/smoke_curtain.h"
#include "economy/inventory/tovo_inventory.h"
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
constexpr float kUnsetSqrLength = 9.99999944e-11f;

const ObstacleController* ObstacleOf(const engine::Collision& collision) {
    const engine::Collider* collider = collision.collider.Get();
    const engine::GameObject* object = collider ? &collider->gameObject() : collision.gameObject.Get();
    return object ? object->GetComponentInParent<ObstacleController>() : nullptr;
}

float SideImpact(const engine::Collision& collision) { return collision.relativeVelocity.x >= 0.0f ? 1.0f : -1.0f; }

void Log(const std::string_view line) { engine::Log::Info(line); }

}  // namespace

void TestGameRules::Describe(engine::TypeBuilder<TestGameRules>& type) {
    type.Base<GameRules>()
        .Field("m_jetpackUpSpeed", &TestGameRules::m_jetpackUpSpeed)
        .Field("m_jetpackBaseTime", &TestGameRules::m_jetpackBaseTime)
        .Field("m_jetpackTimePerLevel", &TestGameRules::m_jetpackTimePerLevel)
        .Field("m_jetpackVelocityMultiplier", &TestGameRules::m_jetpackVelocityMultiplier)
        .Field("m_jetpackHeight", &TestGameRules::m_jetpackHeight)
        .Field("m_magnetDuration", &TestGameRules::m_magnetDuration)
        .Field("m_magnetTimePerLevel", &TestGameRules::m_magnetTimePerLevel)
        .Field("m_magnetRadius", &TestGameRules::m_magnetRadius)
        .Field("m_coinMultiplierTime", &TestGameRules::m_coinMultiplierTime)
        .Field("m_coinMultiplierTimePerLevel", &TestGameRules::m_coinMultiplierTimePerLevel)
        .Field("m_bootsDuration", &TestGameRules::m_bootsDuration)
        .Field("m_bootsTimePerLevel", &TestGameRules::m_bootsTimePerLevel)
        .Field("m_bootsJumpForce", &TestGameRules::m_bootsJumpForce)
        .Field("m_characterSpeedCurve", &TestGameRules::m_characterSpeedCurve)
        .Field("m_accelerationPerUnit", &TestGameRules::m_accelerationPerUnit)
        .Field("m_springJumpForce", &TestGameRules::m_springJumpForce)
        .Field("m_boardTime", &TestGameRules::m_boardTime)
        .Field("m_boardTimePerLevel", &TestGameRules::m_boardTimePerLevel)
        .Field("m_boardDestroyRadius", &TestGameRules::m_boardDestroyRadius)
        .Field("m_sideCrashResetTime", &TestGameRules::m_sideCrashResetTime);
}

bool TestGameRules::TutorialPending() const {
    return Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::MovementTutorial);
}

int TestGameRules::UpgradeLevel(const PowerUpUpgradeType type) const {
    const Store::TovoUpgradeProduct* product = m_inventory ? m_inventory->GetUpgradeProduct(type) : nullptr;
    return product ? product->currentLevel() : 0;
}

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
    RemoveCollisionHandlers();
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
    Stop();
}

void TestGameRules::SetCollisionHandlers(const bool add) {
    const bool pending = TutorialPending();
    (pending ? m_frontTutorial : m_front).Set(add);
    (pending ? m_sideTutorial : m_side).Set(add);
}

void TestGameRules::RemoveCollisionHandlers() {
    m_front.Remove();
    m_frontTutorial.Remove();
    m_side.Remove();
    m_sideTutorial.Remove();
}

void TestGameRules::OnGameInitialized() { Log(ModesTexts::kTestGameInitializedLog); }

void TestGameRules::OnGameStart() {
    GameRules::OnGameStart();
    Log(ModesTexts::kTestGameStartLog);
    InitializeCharacter();
    ZorvikCharacter* runner = m_character.Get();
    Spawner* spawner = spawnerInstance();
    if (!runner || !spawner) return;
    spawner->SetCheckTransform(&runner->transform());
    spawner->SetCharacterController(runner);
}

void TestGameRules::InitializeCharacter() {
    const PrefabManager* registry = prefabList();
    const CharacterType selected = m_inventory ? m_inventory->selectedCharacter() : CharacterType{};
    const ZorvikCharacter* source = registry ? registry->GetCharacter(selected) : nullptr;
    if (!source) {
        engine::Log::Warning("TestGameRules: no runner template of character " +
                             std::to_string(static_cast<int>(selected)));
        return;
    }
    if (ZorvikCharacter* old = m_character.Get()) gameObject().world().Destroy(&old->gameObject());
    ZorvikCharacter* runner = gameObject().world().Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    m_character = runner;
    engine::GameObject& object = runner->gameObject();
    object.AddComponent<DistanceCounter>();
    object.AddComponent<CoinHandler>()->Initialize();
    object.AddComponent<Endless::HighscoreChecker>();
    object.AddComponent<DistanceSpeedMultiplier>()->Initialize(m_characterSpeedCurve);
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
    if (!TutorialPending()) {
        object.AddComponent<CommonBoardHandler>()->Initialize(
            m_boardTime + m_boardTimePerLevel * UpgradeLevel(PowerUpUpgradeType::BoardTime), m_boardDestroyRadius,
            prefabList());
    }
    runner->transform().SetPosition(engine::Vec3::zero);
    ResetCharacterState();
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

void TestGameRules::ResetCharacterState() {
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->Reset();
        runner->SetJumpSpeed(baseJumpSpeed());
        runner->ResetCrashState();
    }
    m_sideCrashCount = 0;
}

void TestGameRules::ResetRules() {
    ResetCharacterPosition();
    ResetCharacterState();
}

void TestGameRules::ResetCharacterPosition() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->StopMovement();
    runner->transform().SetPosition(engine::Vec3::zero);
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
    engine::Time::SetTimeScale(1.0f);
    const ZorvikCharacter* runner = m_character.Get();
    if (runner && !runner->isDead()) Messenger::Broadcast<>(GameState::InGame);
}

void TestGameRules::StopDeadRunner() const {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetIsDead(true);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(false);
    runner->StopMovement();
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

void TestGameRules::OnRevive(ReviveType /*reviveType*/) {
    Log(ModesTexts::kTestReviveLog);
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetIsDead(false);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(true);
    runner->ResetCrashState();
    if (glm::dot(m_revivePosition, m_revivePosition) >= kUnsetSqrLength) {
        runner->transform().SetPosition(m_revivePosition);
        if (const PathController* path = PathController::Instance()) {
            runner->SetCurrentDistance(path->GetDistance(m_revivePosition));
        }
    }
    runner->MoveToNearestLane();
    m_revivePosition = engine::Vec3::zero;
    SmokeCurtain::Instance().Play(runner->transform().position());
    m_sideCrashCount = 0;
    Messenger::Broadcast<>(GameState::InGame);
}

void TestGameRules::Lose() const { Messenger::Broadcast<>(GameState::Lose); }

void TestGameRules::NoteRevivePosition(const ObstacleController& obstacle) {
    const ZorvikCharacter* runner = m_character.Get();
    if (obstacle.indestructible() && runner) m_revivePosition = obstacle.GetRespawnPosition(runner->transform().position());
}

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
        const bool low = touched && motor &&
                         runner->transform().InverseTransformPoint(touched->bounds().max()).y < motor->height();
        runner->Crash(low ? kLowObstacleImpact : kTallObstacleImpact, 0.0f);
    }
    Lose();
}

void TestGameRules::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    if (const ObstacleController* obstacle = ObstacleOf(collision)) {
        Log(ModesTexts::kTestSideCrashLog);
        ++m_sideCrashCount;
        m_timeUntilCrashReset = m_sideCrashResetTime;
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
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->Crash(0.0f, SideImpact(collision));
    runner->MoveToLastLane();
}

void TestGameRules::Update() {
    if (!(m_timeUntilCrashReset > 0.0f)) return;
    m_timeUntilCrashReset -= engine::Time::deltaTime();
    if (m_timeUntilCrashReset <= 0.0f) m_sideCrashCount = 0;
}

void TestGameRules::OnTutorialPhaseStart(const TutorialPhase phase) {
    m_sideCrashCount = INT_MIN;
    ZorvikCharacter* runner = m_character.Get();
    if (phase != TutorialPhase::Board || !runner) return;
    if (!runner->GetComponent<CommonBoardHandler>()) {
        runner->gameObject().AddComponent<CommonBoardHandler>()->Initialize(m_boardTime, m_boardDestroyRadius, prefabList());
    }
}

void TestGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    if (phase == TutorialPhase::MovementTutorial) {
        m_side.Replace(m_sideTutorial);
        m_front.Replace(m_frontTutorial);
        m_sideCrashCount = 0;
    }
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase));
}

void TestGameRules::OnCharacterChanged(const CharacterType selectedCharType) {
    const PrefabManager* registry = prefabList();
    const ZorvikCharacter* source = registry ? registry->GetCharacter(selectedCharType) : nullptr;
    if (!source) {
        engine::Log::Warning("TestGameRules.OnCharacterChanged: no runner template of character " +
                             std::to_string(static_cast<int>(selectedCharType)) + ", keeping the runner");
        return;
    }
    const engine::Ref<ZorvikCharacter> oldRunner = m_character;
    m_character = gameObject().world().Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    ResetCharacterPosition();
    ResetCharacterState();
    gameObject().world().StartRoutine(*this, SwapRunner(oldRunner, m_character));
}

engine::Routine TestGameRules::SwapRunner(const engine::Ref<ZorvikCharacter> oldRunner,
                                          const engine::Ref<ZorvikCharacter> newRunner) {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    ZorvikCharacter* runner = newRunner.Get();
    if (!runner) co_return;
    if (ZorvikCharacter* old = oldRunner.Get()) {
        if (old->armature() && runner->armature()) runner->armature()->CopyFromAnimationState(*old->armature());
        gameObject().world().Destroy(&old->gameObject());
    }
    engine::GameObject& object = runner->gameObject();
    object.AddComponent<JetpackHandler>()->Initialize(m_jetpackUpSpeed, m_jetpackBaseTime, m_jetpackVelocityMultiplier,
                                                      m_jetpackHeight);
    object.AddComponent<BootsHandler>()->Initialize(m_bootsDuration, m_bootsJumpForce);
    object.AddComponent<MagnetHandler>()->Initialize(m_magnetDuration, m_magnetRadius);
    object.AddComponent<CommonBoardHandler>()->Initialize(m_boardTime, m_boardDestroyRadius, prefabList());
    object.AddComponent<SpringHandler>();
    object.AddComponent<CoinHandler>()->Initialize();
    object.AddComponent<DistanceCounter>();
    object.AddComponent<DistanceSpeedMultiplier>()->Initialize(m_characterSpeedCurve);
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

}  // namespace ZK
