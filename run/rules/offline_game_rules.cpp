/*
 * Drives a run from set-up to teardown: it subscribes the handlers, creates the spawner, equips
 * the runner and pays the coins of an aborted run. Initialize comes first and makes the spawner,
 * possibly before there is a runner; OnGameStart then fetches the runner from the set manager and
 * hands it to the spawner. The later game state handlers call the base version first and then act
 * on m_character, which may be empty. Whether a tutorial is pending decides the collision handlers
 * and the starting board. Stop undoes the subscriptions and serves both abort and destruction.
 */
#include "run/rules/offline_game_rules.h"

#include <string>

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service_registry.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/messenger.h"
#include "run/boards/super_board_handler.h"
#include "run/pickups/coin_handler.h"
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

// Stands outside ZK because a specialization must be declared in a namespace enclosing the
// template, and before PlayCount below first asks the registry for the type.
template <>
struct engine::ServiceDefault<ZK::OfflinePlayCount> {
    using type = ZK::OfflinePlayCount;
};

namespace ZK {
namespace {

using GameState = TovoEvent::GameStateEvents;

OfflinePlayCount* PlayCount() {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a current world there is no counter: reads then give 0 and writes are dropped.
    return world ? &world->services().Get<OfflinePlayCount>() : nullptr;
}

ZorvikCharacter* CurrentCharacterOfSetManager() {
    SetManager* setManager = SetManager::Instance();
    return setManager ? setManager->GetCurrentCharacter() : nullptr;
}

void DestroyObjectOf(engine::Component* component) {
    // Destroys the whole game object with its other components, not just the one passed in.
    if (component) component->gameObject().world().Destroy(&component->gameObject());
}

}  // namespace

void OfflineGameRules::Describe(engine::TypeBuilder<OfflineGameRules>& type) {
    type.Base<RunnerGameRules>()
        .Field("m_SpawnerPrefab", &OfflineGameRules::m_SpawnerPrefab)
        .Field("m_SuperboardTime", &OfflineGameRules::m_SuperboardTime)
        .Field("m_SuperboardTimePerLevel", &OfflineGameRules::m_SuperboardTimePerLevel)
        .Field("m_projectileTime", &OfflineGameRules::m_projectileTime)
        .Field("m_powerUpChanceExtra", &OfflineGameRules::m_powerUpChanceExtra);
}

// Null when there are no current rules or they are of another kind.
OfflineGameRules* OfflineGameRules::current() { return dynamic_cast<OfflineGameRules*>(GameRules::current()); }

int OfflineGameRules::playCountSession() {
    const OfflinePlayCount* played = PlayCount();
    return played ? played->count : 0;
}

void OfflineGameRules::SetPlayCountSession(const int count) {
    if (OfflinePlayCount* played = PlayCount()) played->count = count;
}

void OfflineGameRules::SetSpawnerPrefab(Spawner* spawner) { m_SpawnerPrefab = spawner; }

void OfflineGameRules::Initialize() {
    GameRules::Initialize();
    m_inventory = Store::TovoInventory::Instance();
    SetCollisionAndGroundedHandlers(true);
    SetOtherHandlers(true);
    InitializeSpawner(m_SpawnerPrefab.Get());
}

void OfflineGameRules::Stop() {
    GameRules::Stop();
    // The tutorial may have ended since the handlers were added, so both variants are removed
    // rather than the one TutorialPending would choose now.
    RemoveBothCollisionVariants();
    m_grounded.Remove();
    SetOtherHandlers(false);
}

void OfflineGameRules::SetCollisionAndGroundedHandlers(const bool add) {
    SetCollisionHandlers(add);
    m_grounded.Set(add);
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
    // The same collision event has a tutorial handler and a normal one; the state at the time of
    // the call picks between them.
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
    // The old spawner goes before the template is checked, so a missing template leaves no spawner
    // at all.
    DestroyObjectOf(spawnerInstance());
    SetSpawnerInstance(nullptr);
    if (!spawner) {
        engine::Log::Warning("OfflineGameRules.InitializeSpawner: no spawner template");
        return;
    }
    engine::GameObject* copy = gameObject().world().Instantiate(spawner->gameObject(), &transform());
    Spawner* instance = copy->GetComponent<Spawner>();
    SetSpawnerInstance(instance);
    // The runner may still be empty here; OnGameStart passes it on later.
    instance->Initialize(prefabList(), m_character.Get());
}

void OfflineGameRules::OnGameStart() {
    // Counts the run when the movement phase is the last one completed. OnTutorialPhaseEnd counts
    // the run that completes it.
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
    // A runner kept from the previous run must survive this, so the old object is destroyed only
    // when the set manager gives a different one.
    if (m_character.Get() != runner) DestroyObjectOf(m_character.Get());
    m_character = runner;
    engine::GameObject& object = runner->gameObject();
    runner->SetInput(object.AddComponent<InputListener>());
    object.AddComponent<DistanceCounter>();
    object.AddComponent<CoinHandler>()->Initialize();
    m_speedMultiplier = object.AddComponent<DistanceSpeedMultiplier>();
    m_speedMultiplier->Initialize(m_characterSpeedCurve);
    AddUpgradedPowerUpHandlers(object);
    object.AddComponent<BoomerangHandler>()->Initialize(
        m_inventory ? m_inventory->GetUpgradeProduct(PowerUpUpgradeType::PunchTime) : nullptr, m_projectileTime);
    // The time grows linearly with the upgrade: a base of 10, 2 per level and level 3 give 16.
    object.AddComponent<SuperBoardHandler>()->Initialize(
        m_SuperboardTime + m_SuperboardTimePerLevel * UpgradeLevel(PowerUpUpgradeType::SuperBoardTime),
        boardDestroyRadius(), prefabList());
    if (!TutorialPending()) AddCommonBoard(*runner, UpgradedBoardTime());
    runner->transform().SetPosition(engine::Vec3::zero);
    ResetCharacterState();
    // Sent last, so listeners receive a runner that is equipped, placed at the origin and reset.
    Messenger::Broadcast<ZorvikCharacter*>(GameState::CharacterInstanceChanged, runner);
}

void OfflineGameRules::SetTutorialDistance() {
    if (ZorvikCharacter* runner = m_character.Get()) runner->SetTutorialDistance();
}

engine::Routine OfflineGameRules::BeginIntroAnimationDelayed() {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    // The runner is read after the two frames, since it may be replaced or destroyed while the
    // routine waits.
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

void OfflineGameRules::OnGameAborted() {
    GameRules::OnGameAborted();
    DestroyObjectOf(m_BonusRules.Get());
    PayRunCoins();
    // The time scale is global, so a changed value would outlast the aborted run.
    engine::Time::SetTimeScale(1.0f);
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->StopMovement();
        // The dead mark keeps OnIngame from starting this runner again and OnGameResumed from
        // announcing InGame for it.
        runner->SetIsDead(true);
    }
    Stop();
}

void OfflineGameRules::PayRunCoins() const {
    // Without an inventory the coins are not paid. Otherwise the stock is raised before Save, so
    // that the saved state includes them.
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
    // After an abort this is a second Stop, so the removals must bear being repeated.
    Stop();
}

void OfflineGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    if (phase != TutorialPhase::MovementTutorial) return;
    LeaveTutorialCollisions();
    // OnGameStart skips a run that begins before the movement phase is completed, so it is counted
    // here, in endless mode alone.
    if (Configuration::tutorialGameMode == GameMode::Endless) SetPlayCountSession(playCountSession() + 1);
}

}  // namespace ZK
