/*
 * Runs whole offline races in a stepped world, with one local player and two bots, and checks what
 * the rules broadcast, log and store on the way. The fixture collects joins, GameStart and InGame
 * times while frames pass, so a test opens the host, steps until a condition holds and then reads
 * the lists. Later stages depend on earlier ones: joins lead to GameStart, GameStart to InGame,
 * and runners exist for the results only after that. The remaining cases disturb this path with a
 * stalled status, a repeated event or a leaving player.
 */
#include "race/rules/multiplayer_game_rules_offline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "net/records/network_game_info.h"
#include "offline_race_fixture.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/analytics/analytics_event_sender.h"
#include "engine/physics/capsule_collider.h"

namespace {

using test::OfflineRaceTest;
using Status = NetworkPlayerStatus;
using Kind = MultiplayerConsumableType;
// Also the unit of slack in the timing checks: an event is noticed on a frame boundary, so a
// measured wait can exceed the real one by about 1/60 s.
constexpr float kFrame = 1.0f / 60.0f;

TEST_F(OfflineRaceTest, TheHostPathLeadsThroughEveryStartStepToThreeMovingRunners) {
    OpenHost();
    ASSERT_TRUE(UntilInGame());
    MultiplayerSession* const match = Session();
    ASSERT_NE(match, nullptr);
    // The local player first, then the two bots.
    ASSERT_EQ(joins.size(), 3u);
    EXPECT_EQ(joins[0].id, "playerLocal");
    EXPECT_TRUE(joins[1].bot && joins[2].bot);
    EXPECT_EQ(match->playerCount(), 3);
    EXPECT_TRUE(match->refuseIncomingConnections());
    EXPECT_FALSE(match->networkGameInfo().playerCollisionEnabled());
    EXPECT_EQ(match->networkGameInfo().mapName(), "RaceMapCity");
    EXPECT_EQ(match->networkGameInfo().state(), NetworkGameState::InGame);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // Two seconds of game time between GameStart and InGame.
    ASSERT_EQ(gameStarts.size(), 1u);
    ASSERT_EQ(inGames.size(), 1u);
    // The clock is a float, so the lower bound gives way by 0.0001 s. The accepted span runs from
    // 1.9999 s to about 2.0334 s, which is two seconds plus two frames and the same slack.
    EXPECT_GE(inGames[0] - gameStarts[0], 2.0f - 1e-4f);
    EXPECT_LT(inGames[0] - gameStarts[0], 2.0f + 2 * kFrame + 1e-4f) << "within a frame of float accumulation";
    EXPECT_GT(match->networkGameInfo().serverGameStartTimestamp(), 0.0f);
    for (const auto& record : match->playerList()) {
        EXPECT_EQ(record->status(), Status::Playing) << record->id();
        EXPECT_GT(record->gameStartTimestamp(), 0.0f) << record->id();
    }
    ASSERT_EQ(rules->runners().size(), 3u);
    EXPECT_TRUE(rules->gameGoing());
    // One more second of racing shows that the runners really advance; being spawned and marked
    // Playing would not prove that.
    StepSeconds(1.0);
    for (const auto& entry : rules->runners()) EXPECT_GT(entry.runner->currentDistance(), 5.0f) << entry.record->id();
    EXPECT_TRUE(log.Contains("Initialization End"));
}

TEST_F(OfflineRaceTest, BotsJoinOneWholeMillisecondDelayApartDrawnFromTheRemoteRange) {
    // The settings are strings in milliseconds, the expected bounds seconds. The upper setting is
    // exclusive: 500..2500 draws at most 2499 ms, hence 2.499, and 1200..1201 can give nothing but
    // 1200 ms.
    struct Case {
        const char* min;
        const char* max;
        float low;
        float high;
    };
    // The defaults, a one-value range and an empty one (its lower bound).
    const Case cases[] = {{"500", "2500", 0.5f, 2.499f}, {"1200", "1201", 1.2f, 1.2f}, {"700", "700", 0.7f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max);
        remote.Set({{"multiplayer_offline_create_bot_min_millis", c.min},
                    {"multiplayer_offline_create_bot_max_millis", c.max}});
        // Without this the three joins of the previous case would satisfy the wait below at once.
        joins.clear();
        OpenHost();
        ASSERT_TRUE(StepSeconds(8.0, [this] { return joins.size() == 3; }));
        const float first = joins[1].time - joins[0].time;
        const float second = joins[2].time - joins[1].time;
        // Joins are seen on frame boundaries: the delay within one frame, in whole milliseconds.
        EXPECT_GE(first, c.low - 1e-4f);
        EXPECT_LT(first, c.high + kFrame);
        // Accepts a second gap from the first gap up to two frames more. A fresh draw from a range
        // as wide as 500..2500 ms would almost surely fall outside, so this shows that one draw
        // serves both bots.
        EXPECT_NEAR(second, first + kFrame, kFrame + 1e-4f) << "the same delay, plus one frame";
        MultiplayerSessionManager::CloseCurrentSession();
        // A fresh set of rules for the next case.
        world.Destroy(&rules->gameObject());
        world.Step(kFrame);
        auto* const registry = world.FindObjectOfType<PrefabManager>();
        // The pointer has to follow the new component, since the old one goes with its game object
        // and the next pass destroys the rules through this same pointer.
        rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRulesOffline>();
        rules->SetPrefabList(registry);
        rules->SetMapSceneNames({"RaceMapCity"});
        world.Step(kFrame);
    }
}

TEST_F(OfflineRaceTest, OnlyTheFirstConnectionStartsTheBotsAndASecondInitializeStartsNoSecondRoutine) {
    OpenHost();
    ASSERT_TRUE(StepSeconds(8.0, [this] { return joins.size() == 3; }));
    StepSeconds(0.1);
    EXPECT_EQ(rules->numberConnections(), 3);
    EXPECT_FALSE(rules->botRoutineRunning());
    EXPECT_EQ(Session()->playerCount(), 3) << "the bots' own connections add no bot";
    ASSERT_TRUE(rules->startRoutineRunning());
    // Called while the first routine still runs. A second routine would show up as a second
    // GameStart or InGame, and the extra half second after InGame leaves it time to do so.
    rules->Initialize();
    ASSERT_TRUE(UntilInGame());
    StepSeconds(0.5);
    EXPECT_EQ(gameStarts.size(), 1u);
    EXPECT_EQ(inGames.size(), 1u);
}

TEST_F(OfflineRaceTest, AStatusWaitPastItsTimeOutDoesNotStopTheStartRoutine) {
    // The second bot's record stays below Connected from the moment it joins.
    MultiplayerSession::PlayerInfo laggard;
    Status joined = Status::Connecting;
    // Must be in place before the host opens. Count 3 is the second bot, after the local player
    // and the first bot; its own status is kept so that it can be given back later.
    onJoin = [&](const MultiplayerSession::PlayerInfo& record, const int count) {
        if (count != 3) return;
        laggard = record;
        joined = record->status();
        record->SetStatus(Status::Connecting);
    };
    OpenHost();
    ASSERT_TRUE(StepSeconds(8.0, [this] { return joins.size() == 3; }));
    // The wait is expected to fail: 31 s is one second past the time-out, and still no GameStart
    // may have come. Only giving the record its status back lets the race start.
    ASSERT_FALSE(StepSeconds(31.0, [this] { return !gameStarts.empty(); })) << "waiting past the 30 s";
    EXPECT_TRUE(rules->startRoutineRunning());
    laggard->SetStatus(joined);
    ASSERT_TRUE(UntilInGame(8.0));
    EXPECT_EQ(rules->runners().size(), 3u);
}

TEST_F(OfflineRaceTest, GameStartCountsTheRaceMarksTheFirstEntryAndOpensTheHudWhenItExists) {
    // Declared before the scope that installs it, because locals are destroyed in reverse order
    // and the service has to outlive its registration.
    platform::RecordingAnalyticsService analytics;
    const auto analyticsScope = world.services().Install<platform::AnalyticsService>(analytics);
    remote.Set({{"firebase_analytics_enabled", "1"}, {"kx_analytics_enabled", "1"}, {"kx_custom_events_enabled", "1"}});
    world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
    // Compared as a difference, so the test does not depend on how many races were counted before
    // it.
    const int before = Configuration::playMultiplayerCount();
    OpenHost();
    ASSERT_TRUE(StepSeconds(12.0, [this] { return !gameStarts.empty(); }));
    EXPECT_EQ(Configuration::playMultiplayerCount(), before + 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("MultiplayerFirstIngameEntry", 0), 1);
    EXPECT_TRUE(log.Contains("cannot open screen 23")) << "no HUD template here: logged, the race goes on";
    EXPECT_TRUE(UntilInGame(3.0));
    analytics.WaitForWorkers();
    int withBots = 0;
    for (const auto& event : analytics.events()) withBots += event.name == "multiplayer_initialized_with_IA";
    EXPECT_EQ(withBots, 1) << "once per race start, not once per bot";
}

TEST_F(OfflineRaceTest, InGamePaysTheEquippedPickupsOnceAndAnEmptySlotBlocksNeither) {
    // Mine starts at 2 so that one payment leaves 1 and a second would leave 0; Bubble's single
    // unit shows that the last one can be spent too.
    inventory->GetMultiplayerConsumableProduct(Kind::Mine)->SetStock(2.0f);
    inventory->GetMultiplayerConsumableProduct(Kind::Bubble)->SetStock(1.0f);
    ASSERT_TRUE(inventory->EquipMultiplayerConsumable(0, Kind::Mine));
    ASSERT_TRUE(inventory->EquipMultiplayerConsumable(1, Kind::Bubble));
    ASSERT_TRUE(inventory->EquipMultiplayerConsumable(2, Kind::None));
    OpenHost();
    ASSERT_TRUE(StepSeconds(12.0, [this] { return !gameStarts.empty(); }));
    EXPECT_FLOAT_EQ(inventory->GetMultiplayerConsumableProduct(Kind::Mine)->stock(), 2.0f) << "not at GameStart";
    ASSERT_TRUE(UntilInGame(3.0));
    EXPECT_TRUE(rules->pickupsConsumed());
    EXPECT_FLOAT_EQ(inventory->GetMultiplayerConsumableProduct(Kind::Mine)->stock(), 1.0f);
    EXPECT_FLOAT_EQ(inventory->GetMultiplayerConsumableProduct(Kind::Bubble)->stock(), 0.0f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    EXPECT_FLOAT_EQ(inventory->GetMultiplayerConsumableProduct(Kind::Mine)->stock(), 1.0f) << "paid once";
    EXPECT_EQ(Local()->status(), Status::Playing);
}

// The results follow GameOver after 4 s of game time with others racing, after 1 s when the
// local runner is alone, and never when a player leaves first.
TEST_F(OfflineRaceTest, GameOverOpensTheResultsAfterTheirDelayUnlessAPlayerLeavesFirst) {
    struct Case {
        const char* name;
        int botsLeaving;
        bool leaveAfterGameOver;
        float delay;  // negative: the results never open
    };
    // The order matters because the cases share one race, opened in the first pass. The last case
    // removes both bots for good, so the cases that need rivals have to come before it.
    const Case cases[] = {{"racing", 0, false, 4.0f}, {"left", 0, true, -1.0f}, {"alone", 2, false, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (inGames.empty()) {
            OpenHost();
            ASSERT_TRUE(UntilInGame());
        }
        for (int i = 0; i < c.botsLeaving; ++i) {
            for (const auto& entry : rules->runners()) {
                if (entry.record->isBot()) {
                    rules->OnPlayerDisconnectedEvent(entry.record);
                    // The disconnect shortens the list being walked, so the loop is left at once
                    // and the outer loop starts a new walk. Two passes take out the two bots.
                    break;
                }
            }
        }
        // Drops the line of an earlier case, which would otherwise count as this case's results
        // screen.
        log.Clear();
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
        if (c.leaveAfterGameOver) rules->OnPlayerDisconnectedEvent(nullptr);
        const float start = engine::Time::time();
        const bool opened = StepSeconds(5.0, [this] { return log.Contains("cannot open screen 18"); });
        EXPECT_EQ(opened, c.delay > 0.0f);
        if (!opened) continue;
        const float waited = engine::Time::time() - start;
        if (c.botsLeaving == 0) {
            EXPECT_NEAR(waited, c.delay, 2 * kFrame);
        } else {
            // Alone: every runner stops at once; the screen asks for its own 1 s delay.
            ASSERT_EQ(rules->runners().size(), 1u);
            const ZorvikCharacter* const runner = rules->runners().front().runner.Get();
            const auto* const capsule = runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>(true);
            ASSERT_NE(capsule, nullptr);
            EXPECT_TRUE(capsule->isTrigger()) << "collisions off";
        }
    }
}

}  // namespace
