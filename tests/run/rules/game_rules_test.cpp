/*
 * Checks the bookkeeping that the base rules do for a run: coins, distance, boards, revives, play
 * count and play time. Initialize clears the values, makes the rules the current ones of their
 * world and subscribes them to the game events, so most tests call it before they broadcast or
 * press a button on the screen driver. GameStart then clears the values again for each run, and an
 * end event fixes its times. The clock moves only when a test advances it, which is why times are
 * compared exactly.
 */
#include "run/rules/game_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/character_seams/set_manager.h"
#include "run/rules/tutorial_phase.h"
#include "services/support/services_fixture.h"
#include "run/support/event_log.h"
#include "run/support/screen_driver.h"

namespace {

using GameState = TovoEvent::GameStateEvents;
using ReviveStat = GameRules::ReviveStat;

// Rules that note every handler call, each after the base version, as derived rules do.
class JournalRules : public GameRules {
public:
    // Holds the handler names in the order of the calls, so one comparison checks both that a
    // handler ran and when.
    std::vector<std::string> calls;

    // These two only note their name. The overrides below call the base version first, so the real
    // bookkeeping still happens while the calls are noted.
    void OnGameInitializing() override { Note("Initializing"); }
    void OnGameInitialized() override { Note("Initialized"); }
    void OnGameStart() override {
        GameRules::OnGameStart();
        Note("GameStart");
    }
    void OnIngame() override {
        GameRules::OnIngame();
        Note("InGame");
    }
    void OnGamePaused() override {
        GameRules::OnGamePaused();
        Note("Paused");
    }
    void OnGameResumed() override {
        GameRules::OnGameResumed();
        Note("Resumed");
    }
    void OnGameAborted() override {
        GameRules::OnGameAborted();
        Note("Aborted");
    }
    void OnLose() override {
        GameRules::OnLose();
        Note("Lose");
    }
    void OnRevive(ReviveType type) override {
        GameRules::OnRevive(type);
        // The number of the revive kind is part of the note, which shows that the event's argument
        // arrived: InApp becomes "Revive3".
        Note("Revive" + std::to_string(static_cast<int>(type)));
    }
    void OnGameOver() override {
        GameRules::OnGameOver();
        Note("GameOver");
    }
    void OnReset() override {
        GameRules::OnReset();
        Note("Reset");
    }
    // Serves both the board and the super board event, so the journal shows the same note for
    // either.
    void OnBoardEquipped() override {
        GameRules::OnBoardEquipped();
        Note("Board");
    }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Gives fixed answers that differ from the values found without a set manager, so a test can tell
// that the rules really asked it.
class FixedSetManager final : public ISetManager {
public:
    CharacterType GetNextTryCharacter() const override { return static_cast<CharacterType>(4); }
    CharacterCustomizationSet GetNextTrySet() const override { return CharacterCustomizationSet::Ninja; }
    ZorvikCharacter* GetCurrentCharacter() const override { return nullptr; }
};

class GameRulesTest : public test::ServicesFixture {
protected:
    // The configuration is static, so it is loaded for each test before any rules read it.
    GameRulesTest() { Configuration::LoadValues(); }

    // Adds the rules without initializing them, so a test can also look at the state before that.
    // The world owns the component, and the reference is good until its game object is destroyed.
    template <class T = GameRules>
    T& MakeRules(const char* name = "Rules") {
        return *m_world.CreateGameObject(name)->AddComponent<T>();
    }
    // Play time is measured on the real-time clock, so this is how a test lets a run or a pause
    // last.
    void AdvanceRealtime(double seconds) { m_world.AdvanceRealtime(seconds); }
};

// The two zero entries exist only until Initialize. From then on a kind is listed once it has been
// used, and an empty list sums to a count of 0.
TEST_F(GameRulesTest, ANewRulesListsBothReviveKindsAndInitializeEmptiesTheList) {
    GameRules& rules = MakeRules();
    EXPECT_EQ(rules.reviveStats(),
              (std::vector<ReviveStat>{{ReviveType::Coins, 0}, {ReviveType::RewardedAd, 0}}));
    rules.Initialize();
    EXPECT_TRUE(rules.reviveStats().empty());
    EXPECT_EQ(rules.reviveCount(), 0);
}

TEST_F(GameRulesTest, CurrentIsAlwaysTheRulesOfTheCurrentWorld) {
    GameRules& first = MakeRules();
    first.Initialize();
    EXPECT_EQ(GameRules::current(), &first);
    {
        engine::World other;
        const engine::World::Scope scope(other);
        EXPECT_EQ(GameRules::current(), nullptr) << "another world's registered rules never answer";
        // These rules are found although they were not initialized: with nothing registered in
        // this world, current() searches its scene.
        GameRules& second = *other.CreateGameObject("Rules")->AddComponent<GameRules>();
        EXPECT_EQ(GameRules::current(), &second);
        second.Initialize();
        // Going back to the first world while the other one still has registered rules shows that
        // the registration belongs to the world and is not one shared slot.
        const engine::World::Scope back(m_world);
        EXPECT_EQ(GameRules::current(), &first);
    }
    // Both inner scopes and the other world are gone by now, and the first registration must have
    // survived that.
    EXPECT_EQ(GameRules::current(), &first);
}

// The second video raises the entry that the first one made and adds no new one, giving video 2
// and coins 1, in total 3. Coins would come first if the starting entries were still there.
TEST_F(GameRulesTest, RevivesAreListedInTheOrderOfFirstUseAndSummed) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    test::ScreenDriver::WatchReviveVideo();
    test::ScreenDriver::PayRevive();
    test::ScreenDriver::WatchReviveVideo();
    EXPECT_EQ(rules.reviveStats(),
              (std::vector<ReviveStat>{{ReviveType::RewardedAd, 2}, {ReviveType::Coins, 1}}));
    EXPECT_EQ(rules.reviveCount(), 3);
}

TEST_F(GameRulesTest, InitializeRegistersZeroesWithoutEventsAndTakesTheTrialFromTheSetManager) {
    GameRules& rules = MakeRules();
    // Gives the values something to lose, so the zeroes after Initialize mean that it cleared
    // them.
    rules.SetCoinValue(12.0f);
    rules.SetDistanceValue(30.0f);
    rules.SetPremiumCoin(3.0f);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardEquipped);  // not subscribed yet
    EXPECT_EQ(rules.boardsUsed(), 0.0f);

    const FixedSetManager setManager;
    const auto installed = m_world.services().Install<const ISetManager>(setManager);
    // The log starts after the setters above, so whatever it holds would come from Initialize. An
    // empty log means that the clearing is silent.
    test::EventLog events;
    events.WatchFloat(TovoEvent::GameDataEvents::CoinValueUpdated);
    events.WatchFloat(TovoEvent::GameDataEvents::DistanceValueUpdated);
    rules.Initialize();

    EXPECT_EQ(GameRules::current(), &rules);
    EXPECT_EQ(rules.coinValue(), 0.0f);
    EXPECT_EQ(rules.distanceValue(), 0.0f);
    EXPECT_EQ(rules.premiumCoin(), 0.0f);
    EXPECT_TRUE(events.values().empty());
    EXPECT_EQ(rules.tryCharacter(), static_cast<CharacterType>(4));
    EXPECT_EQ(rules.trySet(), CharacterCustomizationSet::Ninja);
    EXPECT_EQ(rules.coinsMultiplier(), 1);
}

// The set manager is optional. Without one the trial falls back to the value-initialized character
// and to no set.
TEST_F(GameRulesTest, WithoutASetManagerNothingIsOnTrial) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    EXPECT_EQ(rules.tryCharacter(), CharacterType{});
    EXPECT_EQ(rules.trySet(), CharacterCustomizationSet::None);
}

TEST_F(GameRulesTest, TheCoinMultiplierIsTwoOnceTheInAppProductIsBought) {
    // The economy types have to be registered before the template is loaded, as the template's
    // components are built from them.
    RegisterEconomyTypes();
    const engine::GameObject* catalogue = m_world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory");
    ASSERT_NE(catalogue, nullptr);
    m_world.Instantiate(*catalogue);
    // The step lets the new inventory start up before Instance is asked for it.
    m_world.Step();
    ZK::Store::TovoInventory* inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    GameRules& rules = MakeRules();
    rules.Initialize();
    EXPECT_EQ(rules.coinsMultiplier(), 1);

    inventory->FindProductIAP("coinsMultiplier")->SetStock(1.0f);
    // The multiplier is worked out during Initialize, so the purchase shows once the rules are
    // initialized again. The 3 coins then count as 6.
    rules.Initialize();
    EXPECT_EQ(rules.coinsMultiplier(), 2);
    rules.AddCoins(3.0f);
    EXPECT_EQ(rules.coinValue(), 6.0f);
}

// Sends each event once and expects the overrides to be called in the same order. The two board
// events share a handler, hence "Board" twice.
TEST_F(GameRulesTest, EveryEventReachesTheMostDerivedHandlerInSubscriptionOrderUntilStopped) {
    JournalRules& rules = MakeRules<JournalRules>();
    rules.Initialize();
    Messenger::Broadcast<>(GameState::MainInitializing);
    Messenger::Broadcast<>(GameState::MainInitialized);
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::InGame);
    Messenger::Broadcast<>(GameState::GamePaused);
    Messenger::Broadcast<>(GameState::GameResumed);
    Messenger::Broadcast<>(GameState::GameAborted);
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::InApp);
    Messenger::Broadcast<>(GameState::GameOver);
    Messenger::Broadcast<>(GameState::Reset);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardEquipped);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::SuperBoardEquipped);
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"Initializing", "Initialized", "GameStart", "InGame", "Paused",
                                                     "Resumed", "Aborted", "Lose", "Revive3", "GameOver", "Reset",
                                                     "Board", "Board"}));
    // The base handler counted both boards, so the overrides did not cut it off.
    EXPECT_EQ(rules.boardsUsed(), 2.0f);

    // The journal is emptied first, so any note found later can only come from a handler still
    // subscribed after Stop. Events with an argument are tried too, since they are subscribed with
    // another signature.
    rules.calls.clear();
    rules.Stop();
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::SuperBoardEquipped);
    EXPECT_TRUE(rules.calls.empty());
}

// Disabling is enough to end the subscriptions: neither Stop nor a destroyed object is needed.
TEST_F(GameRulesTest, DisablingTheRulesRemovesTheirSubscriptions) {
    JournalRules& rules = MakeRules<JournalRules>();
    rules.Initialize();
    rules.SetEnabled(false);
    Messenger::Broadcast<>(GameState::GameStart);
    EXPECT_TRUE(rules.calls.empty());
}

// The first rules were never initialized, so they can only be found by the search through the
// scene. With those gone as well, current() gives null, which callers have to expect.
TEST_F(GameRulesTest, CurrentFallsBackToTheFirstRulesOfTheSceneOnceTheRegisteredOneIsDestroyed) {
    GameRules& first = MakeRules("First");
    GameRules& second = MakeRules("Second");
    second.Initialize();
    EXPECT_EQ(GameRules::current(), &second);
    m_world.DestroyImmediate(&second.gameObject());
    EXPECT_EQ(GameRules::current(), &first);
    m_world.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(GameRules::current(), nullptr);
}

// The quantity is multiplied first and the product is then cut toward zero. 2 x 2.75 = 5.5 adds 5,
// where cutting first would add 4. 1 x -1.5 adds -1, where rounding down would add -2. Even 1 x
// 0.6, which adds 0, broadcasts the total of 10.
TEST_F(GameRulesTest, AddCoinsTruncatesTheMultipliedQuantityAndBroadcastsTheTotal) {
    struct Case {
        int multiplier;
        float quantity;
        float expected;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f}, {2, 1.0f, 2.0f}, {1, 0.6f, 0.0f}, {2, 0.6f, 1.0f}, {2, 2.75f, 5.0f}, {1, -1.5f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.quantity);
        GameRules& rules = MakeRules();
        rules.Initialize();
        rules.SetCoinsMultiplier(c.multiplier);
        rules.SetCoinValue(10.0f);
        // The log is made after the total was set to 10, so its single value comes from AddCoins.
        // It holds the new total, not the amount added.
        test::EventLog events;
        events.WatchFloat(TovoEvent::GameDataEvents::CoinValueUpdated);
        rules.AddCoins(c.quantity);
        EXPECT_EQ(rules.coinValue(), 10.0f + c.expected);
        EXPECT_EQ(events.values(), std::vector<float>{10.0f + c.expected});
        m_world.DestroyImmediate(&rules.gameObject());
    }
}

// The coins go to the rules that were called, but the multiplier comes from the current ones: 3 x
// 2 = 6 lands in the first object and the current rules stay at 0. With several rules in a world,
// it matters which one was initialized last.
TEST_F(GameRulesTest, AddCoinsUsesTheCurrentRulesMultiplier) {
    GameRules& other = MakeRules("Other");
    GameRules& current = MakeRules("Current");
    current.Initialize();
    current.SetCoinsMultiplier(2);
    other.AddCoins(3.0f);
    EXPECT_EQ(other.coinValue(), 6.0f);
    EXPECT_EQ(current.coinValue(), 0.0f);
}

// The setter broadcasts even on rules that were never initialized, because sending an event needs
// no subscription.
TEST_F(GameRulesTest, TheDistanceSetterBroadcastsTheNewValue) {
    GameRules& rules = MakeRules();
    test::EventLog events;
    events.WatchFloat(TovoEvent::GameDataEvents::DistanceValueUpdated);
    rules.SetDistanceValue(42.5f);
    EXPECT_EQ(events.values(), std::vector<float>{42.5f});
}

// The phase is looked at on each start and not kept from Initialize, so one rules object can serve
// the whole loop. Phases 0 to 4 leave the count at 7, and phase 5 makes it 8.
TEST_F(GameRulesTest, APlayIsCountedOnlyOnceTheMovementTutorialIsCompleted) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    for (int phase = 0; phase <= static_cast<int>(TutorialPhase::MovementTutorial); ++phase) {
        SCOPED_TRACE(phase);
        Configuration::SetLastCompletedBasicTutorialPhase(phase);
        Configuration::SetPlayCount(7);
        test::ScreenDriver::PressPlayAgain();
        EXPECT_EQ(Configuration::playCount(), phase == 5 ? 8 : 7);
    }
}

// A new run clears the same values as Initialize, and just as silently. Whoever shows coins or
// distance gets no event for this and has to reset its display by other means.
TEST_F(GameRulesTest, GameStartZeroesTheRunValuesWithoutEvents) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    rules.AddCoins(5.0f);
    rules.SetDistanceValue(100.0f);
    rules.SetPremiumCoin(2.0f);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardEquipped);
    test::EventLog events;
    events.WatchFloat(TovoEvent::GameDataEvents::CoinValueUpdated);
    events.WatchFloat(TovoEvent::GameDataEvents::DistanceValueUpdated);
    Messenger::Broadcast<>(GameState::GameStart);
    EXPECT_EQ(rules.coinValue(), 0.0f);
    EXPECT_EQ(rules.distanceValue(), 0.0f);
    EXPECT_EQ(rules.premiumCoin(), 0.0f);
    EXPECT_EQ(rules.boardsUsed(), 0.0f);
    EXPECT_TRUE(events.values().empty());
}

// The run lasts from 2 to 34, so gameTime is 32. The pause of 10 and the 5 seconds up to the
// revive come off, leaving 17 = 8 + 6 + 3. The last 3 seconds follow a loss that no revive
// answered, so they stay in.
TEST_F(GameRulesTest, PausesAndRevivesAreTakenOutOfThePlayTimeButTheWaitBeforeGameOverIsNot) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    AdvanceRealtime(2.0);
    test::ScreenDriver::PressPlayAgain();  // start at 2
    AdvanceRealtime(8.0);
    test::ScreenDriver::PressPause();
    AdvanceRealtime(10.0);
    test::ScreenDriver::PressResume();  // paused 10
    Messenger::Broadcast<>(GameState::Lose);
    AdvanceRealtime(5.0);
    test::ScreenDriver::WatchReviveVideo();  // paused 15
    AdvanceRealtime(6.0);
    Messenger::Broadcast<>(GameState::Lose);
    AdvanceRealtime(3.0);
    test::ScreenDriver::EndRun();  // finish at 34
    EXPECT_EQ(rules.gameTime(), 32.0f);
    EXPECT_EQ(rules.gameTimeFinal(), 17.0f);
}

// The restart comes at 10 with the pause from 4 still open. Those 6 seconds are closed by the
// abort and taken off, so 10 seconds of game time leave 4 of play.
TEST_F(GameRulesTest, AnAbortCountsTheOpenPauseAndEndsTheRun) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    test::ScreenDriver::PressPlayAgain();
    AdvanceRealtime(4.0);
    test::ScreenDriver::PressPause();
    AdvanceRealtime(6.0);
    test::ScreenDriver::PressRestart();
    EXPECT_EQ(rules.gameTime(), 10.0f);
    EXPECT_EQ(rules.gameTimeFinal(), 4.0f);
}

// A second run on the same rules (the missions replay) starts with no pauses and no revives.
TEST_F(GameRulesTest, ASecondGameStartOnTheSameRulesForgetsThePausesAndRevivesOfTheFirstRun) {
    GameRules& rules = MakeRules();
    rules.Initialize();
    test::ScreenDriver::PressPlayAgain();
    Messenger::Broadcast<>(GameState::Lose);
    // The wait is longer than the whole second run on purpose: if it were carried over, that run
    // would come out as 3 - 20 = -17 seconds.
    AdvanceRealtime(20.0);
    test::ScreenDriver::PayRevive();
    test::ScreenDriver::EndRun();
    ASSERT_EQ(rules.reviveCount(), 1);

    // Starts again without another Initialize, so it must be the run start itself that clears the
    // pauses and the revive list.
    test::ScreenDriver::PressPlayAgain();
    AdvanceRealtime(3.0);
    test::ScreenDriver::EndRun();
    EXPECT_EQ(rules.gameTimeFinal(), 3.0f);
    EXPECT_TRUE(rules.reviveStats().empty());
    EXPECT_EQ(rules.reviveCount(), 0);
}

}  // namespace
