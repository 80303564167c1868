#include "run/rules/offline_game_rules.h"

#include <climits>
#include <string>

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_upgrade_product.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service_registry.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/messenger.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/spring_handler.h"
#include "run/punch/boomerang_handler.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace ZK {
namespace {

// The runs counted in one world's session.
struct OfflinePlayCount {
    int count = 0;
};

}  // namespace
}  // namespace ZK

template <>
struct engine::ServiceDefault<ZK::OfflinePlayCount> {
    using type = ZK::OfflinePlayCount;
};

namespace ZK {
namespace {

using GameState = TovoEvent::GameStateEvents;

OfflinePlayCount* PlayCount() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->services().Get<OfflinePlayCount>() : nullptr;
}

ZorvikCharacter* CurrentCharacterOfSetManager() {
    SetManager* setManager = SetManager::Instance();
    return setManager ? setManager->GetCurrentCharacter() : nullptr;
}

void DestroyObjectOf(engine::Component* component) {
    if (component) component->gameObject().world().Destroy(&component->gameObject());
}

}  // namespace

void OfflineGameRules::Describe(engine::TypeBuilder<OfflineGameRules>& type) {
    type.Base<GameRules>()
        .Field("m_jetpackUpSpeed", &OfflineGameRules::m_jetpackUpSpeed)
        .Field("m_jetpackBaseTime", &OfflineGameRules::m_jetpackBaseTime)
        .Field("m_jetpackTimePerLevel", &OfflineGameRules::m_jetpackTimePerLevel)
        .Field("m_jetpackVelocityMultiplier", &OfflineGameRules::m_jetpackVelocityMultiplier)
        .Field("m_jetpackHeight", &OfflineGameRules::m_jetpackHeight)
        .Field("m_magnetDuration", &OfflineGameRules::m_magnetDuration)
        .Field("m_magnetTimePerLevel", &OfflineGameRules::m_magnetTimePerLevel)
        .Field("m_magnetRadius", &OfflineGameRules::m_magnetRadius)
        .Field("m_coinMultiplierTime", &OfflineGameRules::m_coinMultiplierTime)
        .Field("m_coinMultiplierTimePerLevel", &OfflineGameRules::m_coinMultiplierTimePerLevel)
        .Field("m_bootsDuration", &OfflineGameRules::m_bootsDuration)
        .Field("m_bootsTimePerLevel", &OfflineGameRules::m_bootsTimePerLevel)
        .Field("m_bootsJumpForce", &OfflineGameRules::m_bootsJumpForce)
        .Field("m_SpawnerPrefab", &OfflineGameRules::m_SpawnerPrefab)
        .Field("m_characterSpeedCurve", &OfflineGameRules::m_characterSpeedCurve)
        .Field("m_sideCrashResetTime", &OfflineGameRules::m_sideCrashResetTime)
        .Field("m_accelerationPerUnit", &OfflineGameRules::m_accelerationPerUnit)
        .Field("m_springJumpForce", &OfflineGameRules::m_springJumpForce)
        .Field("m_boardTime", &OfflineGameRules::m_boardTime)
        .Field("m_SuperboardTime", &OfflineGameRules::m_SuperboardTime)
        .Field("m_boardTimePerLevel", &OfflineGameRules::m_boardTimePerLevel)
        .Field("m_SuperboardTimePerLevel", &OfflineGameRules::m_SuperboardTimePerLevel)
        .Field("m_boardDestroyRadius", &OfflineGameRules::m_boardDestroyRadius)
        .Field("m_projectileTime", &OfflineGameRules::m_projectileTime);
}

OfflineGameRules* OfflineGameRules::current() { return dynamic_cast<OfflineGameRules*>(GameRules::current()); }

int OfflineGameRules::playCountSession() {
    const OfflinePlayCount* played = PlayCount();
    return played ? played->count : 0;
}

void OfflineGameRules::SetPlayCountSession(const int count) {
    if (OfflinePlayCount* played = PlayCount()) played->count = count;
}

void OfflineGameRules::SetCharacter(ZorvikCharacter* runner) { m_character = runner; }

void OfflineGameRules::SetSpawnerPrefab(Spawner* spawner) { m_SpawnerPrefab = spawner; }

bool OfflineGameRules::TutorialPending() const {
    return Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::MovementTutorial);
}

int OfflineGameRules::UpgradeLevel(const PowerUpUpgradeType type) const {
    const Store::TovoUpgradeProduct* product = m_inventory ? m_inventory->GetUpgradeProduct(type) : nullptr;
    if (!product) {
        engine::Log::Warning("OfflineGameRules: no upgrade product " + std::to_string(static_cast<int>(type)) +
                             ", level 0");
        return 0;
    }
    return product->currentLevel();
}

void OfflineGameRules::Initialize() {
    GameRules::Initialize();
    m_inventory = Store::TovoInventory::Instance();
    SetCollisionHandlers(true);
    SetOtherHandlers(true);
    InitializeSpawner(m_SpawnerPrefab.Get());
}

void OfflineGameRules::Stop() {
    GameRules::Stop();
    RemoveBothCollisionVariants();
    m_grounded.Remove();
    SetOtherHandlers(false);
}

void OfflineGameRules::SetCollisionHandlers(const bool add) {
    const bool pending = TutorialPending();
    (pending ? m_frontTutorial : m_front).Set(add);
    (pending ? m_sideTutorial : m_side).Set(add);
    m_grounded.Set(add);
}

void OfflineGameRules::RemoveBothCollisionVariants() {
    m_front.Remove();
    m_frontTutorial.Remove();
    m_side.Remove();
    m_sideTutorial.Remove();
}

// The handlers after the grounded one, in the order the game subscribes them.
void OfflineGameRules::SetOtherHandlers(const bool add) {
    m_boardOver.Set(add);
    m_characterChanged.Set(add);
    m_boardChanged.Set(add);
    m_phaseStarted.Set(add);
    m_phaseCompleted.Set(add);
    m_balanceStart.Set(add);
    m_balanceEnd.Set(add);
    m_exitBonus.Set(add);
}

void OfflineGameRules::AddListener(const ID id) {
    const bool pending = TutorialPending();
    if (id == TovoEvent::CollisionEvents::Front) (pending ? m_frontTutorial : m_front).Add();
    if (id == TovoEvent::CollisionEvents::Side) (pending ? m_sideTutorial : m_side).Add();
    if (id == TovoEvent::CharacterEvents::Grounded) m_grounded.Add();
}

void OfflineGameRules::RemoveListener(const ID id) {
    const bool pending = TutorialPending();
    if (id == TovoEvent::CollisionEvents::Front) (pending ? m_frontTutorial : m_front).Remove();
    if (id == TovoEvent::CollisionEvents::Side) (pending ? m_sideTutorial : m_side).Remove();
    if (id == TovoEvent::CharacterEvents::Grounded) m_grounded.Remove();
}

void OfflineGameRules::InitializeSpawner(Spawner* spawner) {
    DestroyObjectOf(spawnerInstance());
    SetSpawnerInstance(nullptr);
    if (!spawner) {
        engine::Log::Warning("OfflineGameRules.InitializeSpawner: no spawner template");
        return;
    }
    engine::GameObject* copy = gameObject().world().Instantiate(spawner->gameObject(), &transform());
    Spawner* instance = copy->GetComponent<Spawner>();
    SetSpawnerInstance(instance);
    instance->Initialize(prefabList(), m_character.Get());
}

void OfflineGameRules::OnGameStart() {
    if (Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial)) {
        SetPlayCountSession(playCountSession() + 1);
    }
    GameRules::OnGameStart();
    InitializeCharacter();
    ZorvikCharacter* runner = m_character.Get();
    Spawner* spawner = spawnerInstance();
    if (!runner || !spawner) return;
    spawner->SetCheckTransform(&runner->transform());
    spawner->SetCharacterController(runner);
}

void OfflineGameRules::InitializeCharacter() {
    ZorvikCharacter* runner = CurrentCharacterOfSetManager();
    if (!runner) {
        engine::Log::Warning("OfflineGameRules.InitializeCharacter: the set manager gave no runner");
        return;
    }
    if (m_character.Get() != runner) DestroyObjectOf(m_character.Get());
    m_character = runner;
    engine::GameObject& object = runner->gameObject();
    runner->SetInput(object.AddComponent<InputListener>());
    object.AddComponent<DistanceCounter>();
    object.AddComponent<CoinHandler>()->Initialize();
    m_speedMultiplier = object.AddComponent<DistanceSpeedMultiplier>();
    m_speedMultiplier->Initialize(m_characterSpeedCurve);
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
    object.AddComponent<BoomerangHandler>()->Initialize(
        m_inventory ? m_inventory->GetUpgradeProduct(PowerUpUpgradeType::PunchTime) : nullptr, m_projectileTime);
    object.AddComponent<SuperBoardHandler>()->Initialize(
        m_SuperboardTime + m_SuperboardTimePerLevel * UpgradeLevel(PowerUpUpgradeType::SuperBoardTime),
        m_boardDestroyRadius, prefabList());
    if (!TutorialPending()) {
        AddCommonBoard(*runner, m_boardTime + m_boardTimePerLevel * UpgradeLevel(PowerUpUpgradeType::BoardTime));
    }
    runner->transform().SetPosition(engine::Vec3::zero);
    ResetCharacterState();
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

void OfflineGameRules::AddCommonBoard(ZorvikCharacter& runner, const float boardTime) const {
    runner.gameObject().AddComponent<CommonBoardHandler>()->Initialize(boardTime, m_boardDestroyRadius, prefabList());
}

void OfflineGameRules::ResetCharacterState() {
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->Reset();
        runner->SetJumpSpeed(baseJumpSpeed());
        runner->ResetCrashState();
    }
    m_sideCrashCount = 0;
}

void OfflineGameRules::ResetRules() {
    ResetCharacterPosition();
    ResetCharacterState();
}

void OfflineGameRules::ResetCharacterPosition() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->StopMovement();
    runner->transform().SetPosition(engine::Vec3::zero);
}

void OfflineGameRules::SetTutorialDistance() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->SetTutorialDistance();
}

engine::Routine OfflineGameRules::BeginIntroAnimationDelayed() {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    if (ZorvikCharacter* runner = m_character.Get()) runner->BeginIntroAnimation();
}

void OfflineGameRules::OnIngame() {
    GameRules::OnIngame();
    ZorvikCharacter* runner = m_character.Get();
    if (runner && !runner->isDead()) runner->StartMovement();
}

void OfflineGameRules::OnGameResumed() {
    GameRules::OnGameResumed();
    const ZorvikCharacter* runner = m_character.Get();
    if (runner && !runner->isDead()) Messenger::Broadcast<>(GameState::InGame);
}

void OfflineGameRules::OnLose() {
    GameRules::OnLose();
    StopDeadRunner();
}

void OfflineGameRules::OnGameOver() {
    GameRules::OnGameOver();
    StopDeadRunner();
}

// A lost or ended run: the runner dead, its collisions off, standing.
void OfflineGameRules::StopDeadRunner() const {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->SetIsDead(true);
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(false);
    runner->StopMovement();
}

void OfflineGameRules::OnGameAborted() {
    GameRules::OnGameAborted();
    DestroyObjectOf(m_BonusRules.Get());
    PayRunCoins();
    engine::Time::SetTimeScale(1.0f);
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->StopMovement();
        runner->SetIsDead(true);
    }
    Stop();
}

void OfflineGameRules::PayRunCoins() const {
    if (!m_inventory) return;
    m_inventory->AddCurrencyStock(CurrencyType::virtualCoin, coinValue());
    m_inventory->Save();
}

void OfflineGameRules::OnReset() {
    GameRules::OnReset();
    if (ZorvikCharacter* runner = m_character.Get()) runner->BeginIntroAnimation();
}

void OfflineGameRules::OnDestroy() {
    GameRules::OnDestroy();
    Stop();
}

void OfflineGameRules::OnTutorialPhaseStart(const TutorialPhase phase) {
    m_sideCrashCount = INT_MIN;
    ZorvikCharacter* runner = m_character.Get();
    if (phase != TutorialPhase::Board || !runner) return;
    if (!runner->GetComponent<CommonBoardHandler>()) AddCommonBoard(*runner, m_boardTime);
}

void OfflineGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    if (phase != TutorialPhase::MovementTutorial) return;
    m_side.Replace(m_sideTutorial);
    m_front.Replace(m_frontTutorial);
    m_sideCrashCount = 0;
    if (Configuration::tutorialGameMode == GameMode::Endless) SetPlayCountSession(playCountSession() + 1);
}

void OfflineGameRules::OnCharacterChanged(const CharacterType selectedCharType) {
    const PrefabManager* registry = prefabList();
    const ZorvikCharacter* source = registry ? registry->GetCharacter(selectedCharType) : nullptr;
    if (!source) {
        engine::Log::Warning("OfflineGameRules.OnCharacterChanged: no runner template of character " +
                             std::to_string(static_cast<int>(selectedCharType)) + ", keeping the runner");
        return;
    }
    const engine::Ref<ZorvikCharacter> oldRunner = m_character;
    engine::GameObject* copy = gameObject().world().Instantiate(source->gameObject());
    m_character = copy->GetComponent<ZorvikCharacter>();
    ResetCharacterPosition();
    ResetCharacterState();
    gameObject().world().StartRoutine(*this, SwapRunner(oldRunner, m_character));
}

engine::Routine OfflineGameRules::SwapRunner(const engine::Ref<ZorvikCharacter> oldRunner,
                                             const engine::Ref<ZorvikCharacter> newRunner) {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    ZorvikCharacter* runner = newRunner.Get();
    if (!runner) co_return;
    if (ZorvikCharacter* old = oldRunner.Get()) {
        if (old->armature() && runner->armature()) runner->armature()->CopyFromAnimationState(*old->armature());
        DestroyObjectOf(old);
    }
    AddBaseTimeHandlers(*runner);
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

// The swapped runner's power-ups last their base times.
void OfflineGameRules::AddBaseTimeHandlers(ZorvikCharacter& runner) const {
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

}  // namespace ZK
