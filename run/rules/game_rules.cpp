/*
 * Keeps the score, clock and music of one run, driven by broadcast events. Initialize registers
 * the rules and subscribes the handlers, so it has to run before GameStart is sent; OnGameStart
 * then empties the run values and stamps the start time, and OnIngame picks the music. Pausing and
 * losing both stamp the same pause start, which ClosePause later turns into paused time on a
 * resume, revive or abort. Stop takes the handlers off again, while the registration as current
 * lasts until OnDestroy.
 */
#include "run/rules/game_rules.h"

#include <algorithm>
#include <cmath>

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/sound_manager.h"
#include "run/rules/rules_texts.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace {

using GameState = TovoEvent::GameStateEvents;
using PowerUp = TovoEvent::PowerUpEvents;

// The seconds of the in-game music fades.
constexpr float kMusicTransition = 0.5f;

// Every time stamp of the run comes from this one clock, so the differences between them are plain
// seconds.
float Now() { return engine::Time::realtimeSinceStartup(); }

// The music of the complete outfit set the runner wears; none without one.
const Tovo::DAO::SoundDataBase* OutfitSetMusic(const ZorvikCharacter& runner) {
    // Both steps may yield null: a runner without set customization, or one that wears no complete
    // set at the moment.
    const ZK::SetCustomization* sets = runner.setCustomization();
    const ZK::SetController* worn = sets ? sets->currentSetObj() : nullptr;
    return worn ? worn->musicDatabase() : nullptr;
}

// A missing inventory or an unknown product counts as not bought, which leaves the multiplier at
// 1.
bool IsCoinsMultiplierBought() {
    const ZK::Store::TovoInventory* inventory = ZK::Store::TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* product =
        inventory ? inventory->FindProductIAP(RulesTexts::kCoinsMultiplierProduct) : nullptr;
    return product && product->IsBought();
}

// Adds (or, with subscribe false, removes) the rules' handlers, in the order the game expects.
void Subscribe(GameRules& rules, const bool subscribe) {
    // Adding and removing share the one list below, so an event put in it is also dropped by Stop.
    const auto apply = [subscribe](const ID id, const auto& handler) { Messenger::SetListening(subscribe, id, handler); };
    using Plain = Callback<>;
    apply(GameState::MainInitializing, Plain::Bind<&GameRules::OnGameInitializing>(&rules));
    apply(GameState::MainInitialized, Plain::Bind<&GameRules::OnGameInitialized>(&rules));
    apply(GameState::GameStart, Plain::Bind<&GameRules::OnGameStart>(&rules));
    apply(GameState::InGame, Plain::Bind<&GameRules::OnIngame>(&rules));
    apply(GameState::GamePaused, Plain::Bind<&GameRules::OnGamePaused>(&rules));
    apply(GameState::GameResumed, Plain::Bind<&GameRules::OnGameResumed>(&rules));
    apply(GameState::GameAborted, Plain::Bind<&GameRules::OnGameAborted>(&rules));
    apply(GameState::Lose, Plain::Bind<&GameRules::OnLose>(&rules));
    apply(GameState::Revive, Callback<ReviveType>::Bind<&GameRules::OnRevive>(&rules));
    apply(GameState::GameOver, Plain::Bind<&GameRules::OnGameOver>(&rules));
    apply(GameState::Reset, Plain::Bind<&GameRules::OnReset>(&rules));
    apply(PowerUp::BoardEquipped, Plain::Bind<&GameRules::OnBoardEquipped>(&rules));
    // Both kinds of board reach the same handler, so boardsUsed counts them together.
    apply(PowerUp::SuperBoardEquipped, Plain::Bind<&GameRules::OnBoardEquipped>(&rules));
}

}  // namespace

void GameRules::Describe(engine::TypeBuilder<GameRules>& type) {
    type.Field("m_prefabList", &GameRules::m_prefabList)
        .Field("m_baseSpeed", &GameRules::m_baseSpeed)
        .Field("m_baseJumpSpeed", &GameRules::m_baseJumpSpeed)
        .Field("m_spawnerInstance", &GameRules::m_spawnerInstance);
}

GameRules* GameRules::current() { return engine::SceneService<GameRules>::Find(); }

void GameRules::SetPrefabList(PrefabManager* registry) { m_prefabList = registry; }

void GameRules::SetSpawnerInstance(Spawner* spawner) { m_spawnerInstance = spawner; }

void GameRules::Initialize() {
    engine::SceneService<GameRules>::Register(*this);
    m_reviveStats.clear();
    ZeroRunValues();
    const ZK::SetManager* setManager = engine::SceneService<ZK::SetManager>::Find(gameObject().world());
    // Without a set manager in this world there is nothing to try, and the trial values fall back
    // to the default character and None.
    m_tryCharacter = setManager ? setManager->GetNextTryCharacter() : CharacterType{};
    m_trySet = setManager ? setManager->GetNextTrySet() : CharacterCustomizationSet::None;
    Subscribe(*this, true);
    // The purchase is looked up just once per Initialize; a product bought later has no effect on
    // coins until the next Initialize or a call of SetCoinsMultiplier.
    m_coinsMultiplier = IsCoinsMultiplierBought() ? 2 : 1;
}

void GameRules::Stop() { Subscribe(*this, false); }

void GameRules::OnDestroy() {
    engine::SceneService<GameRules>::Unregister(*this);
}

void GameRules::OnGameStart() {
    // Runs count as plays only while the last completed basic phase is exactly the movement
    // tutorial, so the tutorial runs before that leave the play count alone.
    if (Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial)) {
        Configuration::SetPlayCount(Configuration::playCount() + 1);
    }
    ZeroRunValues();
    // A run started again on the same rules (the missions replay) starts with no pauses and
    // no revives, so its play time and revive price are those of the new run alone.
    m_timePaused = 0.0f;
    m_reviveStats.clear();
    m_gameStartedTime = Now();
}

void GameRules::OnIngame() {
    const ZorvikCharacter* runner = character();
    if (!runner) return;
    ZK::SoundManager* sound = ZK::SoundManager::Instance();
    if (sound) {
        // The outfit's music has to be in place before the play call below; without such music the
        // current database stays.
        if (const Tovo::DAO::SoundDataBase* music = OutfitSetMusic(*runner)) sound->ReplaceMusicDataBase(music);
        if (m_IsFirstPlay) {
            sound->PlayInGame(kMusicTransition);
        } else {
            sound->ContinueIngame(kMusicTransition);
        }
    }
    // Reached even without a sound manager, but not without a runner: the early return keeps the
    // first play pending for the next InGame.
    m_IsFirstPlay = false;
}

void GameRules::OnGamePaused() { m_pauseStartedTime = Now(); }

void GameRules::OnGameResumed() { ClosePause(); }

void GameRules::OnGameAborted() {
    RestoreDefaultMusic();
    ClosePause();
}

// A loss opens a wait just as a pause does. If a revive follows, ClosePause takes the wait out of
// the play time; if the run ends instead, OnGameOver leaves it in.
void GameRules::OnLose() { m_pauseStartedTime = Now(); }

void GameRules::OnRevive(const ReviveType reviveType) {
    auto found = std::find_if(m_reviveStats.begin(), m_reviveStats.end(),
                              [reviveType](const ReviveStat& stat) { return stat.reviveType == reviveType; });
    // The list is empty after OnGameStart, so the first revive of a kind appends its entry. The
    // iterator returned by insert is used because growing the vector invalidates the old one. Two
    // Coins revives and one RewardedAd give {Coins, 2}, {RewardedAd, 1} and a reviveCount of 3.
    if (found == m_reviveStats.end()) found = m_reviveStats.insert(m_reviveStats.end(), ReviveStat{reviveType, 0});
    ++found->numberRevive;
    ClosePause();
}

void GameRules::OnGameOver() {
    RestoreDefaultMusic();
    // The wait from the last loss to the end of the run counts as play time.
    m_gameFinishdTime = Now();
}

void GameRules::OnReset() { RestoreDefaultMusic(); }

void GameRules::OnBoardEquipped() { m_boardsUsed += 1.0f; }

void GameRules::AddCoins(const float quantity) {
    const GameRules* rules = current();
    // The multiplier comes from the registered rules, which may be another instance than this one;
    // the own value serves only when none is found.
    const int multiplier = rules ? rules->m_coinsMultiplier : m_coinsMultiplier;
    // Truncation applies to each addition, not to the total: with multiplier 2, a quantity of 1.75
    // gives 3.5 and adds 3 coins.
    SetCoinValue(m_coinValue + std::trunc(static_cast<float>(multiplier) * quantity));
}

void GameRules::SetCoinValue(const float value) {
    m_coinValue = value;
    Messenger::Broadcast<float>(TovoEvent::GameDataEvents::CoinValueUpdated, value);
}

void GameRules::SetDistanceValue(const float value) {
    m_distanceValue = value;
    Messenger::Broadcast<float>(TovoEvent::GameDataEvents::DistanceValueUpdated, value);
}

int GameRules::reviveCount() const {
    int count = 0;
    for (const ReviveStat& stat : m_reviveStats) count += stat.numberRevive;
    return count;
}

void GameRules::ZeroRunValues() {
    m_coinValue = 0.0f;
    m_distanceValue = 0.0f;
    m_premiumValue = 0.0f;
    m_boardsUsed = 0.0f;
}

void GameRules::ClosePause() {
    const float now = Now();
    m_gameFinishdTime = now;
    // Start at 100, pause at 110, resume at 115 and game over at 130 give a gameTime of 30, 5
    // paused seconds and a gameTimeFinal of 25.
    m_timePaused += now - m_pauseStartedTime;
}

void GameRules::RestoreDefaultMusic() {
    if (ZK::SoundManager* sound = ZK::SoundManager::Instance()) sound->ReplaceDefaultMusicDataBase(nullptr);
}
