// The analytics rows of an online race on a phone: the phone's online rules follow the game
// states a dedicated host sends over the loopback network, and the listener reads the race
// through the query those rules install, the round-trip time from the phone's own transport.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../net/session/session_fixture.h"
#include "../net/support/loopback_fixture.h"
#include "../support/game_inventory.h"
#include "../support/log_capture.h"
#include "../support/remote_values_fixture.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "race/register_types.h"
#include "race/rules/multiplayer_game_rules_online.h"
#include "run/analytics/analytics_listener.h"
#include "screens/register_types.h"
#include "services/analytics/analytics_event_sender.h"

namespace online_race_analytics {

using Kind = MultiplayerConsumableType;
using GameState = TovoEvent::GameStateEvents;
using Record = platform::RecordingAnalyticsService::Record;
using platform::AnalyticsParameter;

constexpr double kFrame = 1.0 / 60.0;

// Builds an expected record to compare with a recorded one. The parameters are a vector, so their
// order counts in the comparison.
Record Event(std::string name, std::vector<AnalyticsParameter> parameters = {}) {
    return {.kind = Record::Kind::Event, .name = std::move(name), .parameters = std::move(parameters)};
}
AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
Record Pickup(const std::string& contentType, std::string kind) {
    return Event("select_content", {Text("content_type", contentType), Text("item_id", std::move(kind))});
}

// A dedicated host (its race rules only send game states) and one phone in a world of its own
// with its client session, its own record, the game's inventory with equipped pickups, the online
// rules, the analytics sender with every switch on and the listener.
class OnlineRaceAnalytics : public test::LoopbackNetTest {
protected:
    // The host comes up first and steps a frame before the phone connects. The phone's inventory,
    // session and remote switches are then ready before its analytics components and rules are
    // created.
    void SetUp() override {
        LoopbackNetTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        host = MakeHost(test::Role::Host);
        hostRules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        world.Step(kFrame);
        phone = test::MakeLoopbackPeer(client, test::Role::Client, medium);
        phone->network->Connect("127.0.0.1", kPort);
        // The phone has no id until the connection is made; 50 frames, about 0.8 s, is the limit.
        // If the assertion below fails, SetUp stops and the test body is not run, but TearDown
        // still is.
        for (int frame = 0; frame < 50 && phone->id().empty(); ++frame) StepBoth();
        ASSERT_FALSE(phone->id().empty());

        inventory = test::StartGameInventory(client);
        ASSERT_NE(inventory, nullptr);
        inventory->GetMultiplayerConsumableProduct(Kind::Mine)->SetStock(1.0f);
        inventory->GetMultiplayerConsumableProduct(Kind::Bazooka)->SetStock(1.0f);
        // The equipped slots differ on purpose from the pickups in the player's record below. An
        // event with Mine or Bazooka therefore came from the inventory, one with Bubble or
        // SpeedBoost from the record.
        inventory->EquipMultiplayerConsumable(0, Kind::Mine);
        inventory->EquipMultiplayerConsumable(1, Kind::None);
        inventory->EquipMultiplayerConsumable(2, Kind::Bazooka);
        {
            // The current session belongs to the world in scope. Without this scope the phone's
            // session would be set for the host's world.
            const engine::World::Scope scope(client);
            MultiplayerSessionManager::SetCurrentSession(std::make_unique<MultiplayerSession>(*phone->network, nullptr, ""));
            // Shared with the session, so a test can change the player's finishing position
            // through this pointer after the player has connected.
            own = std::make_shared<NetworkPlayerInfo>(phone->id(), "Phone", BoardType{}, CharacterType::Ruv);
            own->SetEquippedPickups({Kind::Bubble, Kind::None, Kind::SpeedBoost});
            MultiplayerSessionManager::currentSession()->OnPlayerConnected(own);
        }
        remote.Set({{"firebase_analytics_enabled", "1"},
                    {"kx_analytics_enabled", "1"},
                    {"kx_custom_events_enabled", "1"},
                    {"analytics_categories_active", "Multiplayer"}});
        engine::GameObject* const analyticsObject = client.CreateGameObject("Analytics");
        analyticsObject->AddComponent<AnalyticsEventSender>();
        analyticsObject->AddComponent<AnalyticsListener>();
        rules = client.CreateGameObject("Rules")->AddComponent<MultiplayerGameRulesOnline>();
        rules->SetServerCountry("us-east-1");
        // The new components get a frame to start, work handed to worker threads is waited for,
        // and a second frame follows so its results can be taken up before a test begins.
        StepBoth();
        analytics.WaitForWorkers();
        StepBoth();
        // Starts the count of finished matches at 2, so one race end must read 3 and two must read
        // 4, which a count starting afresh could not give.
        FilePlayerPrefs::SetInt("number_match_multiplayer_completed", 2);
    }
    // Workers finish first, so none is still recording while the sessions close. Each world has a
    // current session of its own, hence one close inside the phone's scope and one outside it.
    void TearDown() override {
        analytics.WaitForWorkers();
        {
            const engine::World::Scope scope(client);
            MultiplayerSessionManager::CloseCurrentSession();
        }
        MultiplayerSessionManager::CloseCurrentSession();
    }

    // Both worlds advance by the same frame, the host first, so their clocks stay together.
    void StepBoth() {
        world.Step(kFrame);
        client.Step(kFrame);
    }
    // Rounds up to whole frames: 0.02 s takes two.
    void Seconds(const double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) StepBoth();
    }
    // The phone's transport samples the round trip once a second; a constant one is its average.
    void MeasureRoundTrip(const int milliseconds) {
        // The 1.1 s is long enough to include one sample. The value set here doesn't hold up
        // delivery: in the 1234 ms case a game state still arrives within the 0.05 s that
        // HostSends steps.
        medium->SetRoundTripMs(milliseconds);
        Seconds(1.1);
    }
    // The host sends a game state to the phone, whose rules broadcast it there.
    void HostSends(const std::uint32_t state) {
        // The 0.05 s stepped afterwards delivers the state but ends before the delayed completion
        // event, which tests wait for with a further 0.2 s.
        hostRules->SendGameState(state, phone->id());
        Seconds(0.05);
    }
    // Waits before clearing, otherwise a worker could add a record of the earlier step to the
    // emptied list.
    void ClearRows() {
        analytics.WaitForWorkers();
        analytics.ClearRecords();
        log.Clear();
    }
    // The category lines of "Multiplayer" the sender logged, in order.
    std::vector<std::string> CategoryRows() const {
        std::vector<std::string> rows;
        for (const auto& line : log.lines()) {
            // The 11 characters cut off are "SaveEvent: ", so a row starts with its category, as
            // in "Multiplayer,Initialized,Initialized,1".
            if (line.text.starts_with("SaveEvent: Multiplayer,")) rows.push_back(line.text.substr(11));
        }
        return rows;
    }
    // Events are recorded with the help of workers, so a read without the wait could miss the
    // newest ones.
    std::vector<Record> Events() {
        analytics.WaitForWorkers();
        return analytics.events();
    }

    // Declared before everything that refers to it. Members are destroyed in reverse order, so the
    // phone, the service scopes and the remote values go while this world still exists.
    engine::World client;
    test::SessionEnvironment environment;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(client);
    test::ScopedRemoteValues remote{client};
    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        client.services().Install<platform::AnalyticsService>(analytics);
    test::LogCapture log;
    std::unique_ptr<test::Peer> phone;
    MultiplayerGameRules* hostRules = nullptr;
    MultiplayerGameRulesOnline* rules = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
    std::shared_ptr<NetworkPlayerInfo> own;
};

// Pickups are reported in slot order from the inventory, and the empty middle slot is reported as
// "None" rather than left out.
TEST_F(OnlineRaceAnalytics, TheRaceStartReportsItsCategoryRowTheServerCountryAndEachSlotsPickup) {
    ClearRows();
    HostSends(GameState::GameStart);
    EXPECT_EQ(CategoryRows(), (std::vector<std::string>{"Multiplayer,Initialized,Initialized,1"}));
    EXPECT_EQ(Events(), (std::vector<Record>{Event("multiplayer_initialized", {Text("country", "default"),
                                                                              Text("server_connected", "us-east-1")}),
                                             Pickup("Pickups", "Mine"), Pickup("Pickups", "None"),
                                             Pickup("Pickups", "Bazooka")}));
}

TEST_F(OnlineRaceAnalytics, AServerCountryNeverSetDropsOnlyTheInitializedEvent) {
    // An empty country counts as not set. The category row and the three pickups don't depend on
    // it and must still appear.
    rules->SetServerCountry("");
    ClearRows();
    HostSends(GameState::GameStart);
    EXPECT_EQ(CategoryRows(), (std::vector<std::string>{"Multiplayer,Initialized,Initialized,1"}));
    EXPECT_EQ(Events(), (std::vector<Record>{Pickup("Pickups", "Mine"), Pickup("Pickups", "None"),
                                             Pickup("Pickups", "Bazooka")}));
    // The race still counts as in course: its end is reported.
    HostSends(GameState::GameOver);
    Seconds(0.2);
    EXPECT_EQ(Events().back().name, "multiplayer_completed");
}

// One round-trip time with the two spellings of its bucket. The label and the parameter differ
// only below 100, where the parameter is padded: 50 gives "[50-100]" and "[050-100]".
struct PingCase {
    const char* name;
    int roundTripMs;
    const char* label;      // of the category row, plain decimal
    const char* parameter;  // of "multiplayer_completed", three digits at least
};

class OnlineRacePing : public OnlineRaceAnalytics, public ::testing::WithParamInterface<PingCase> {};

TEST_P(OnlineRacePing, TheRaceEndReportsTheRoundTripInItsFiftyMillisecondBucket) {
    const PingCase& c = GetParam();
    MeasureRoundTrip(c.roundTripMs);
    // Stops the test if the transport didn't measure the wanted time, so a wrong bucket further
    // down can only come from the reporting.
    ASSERT_EQ(phone->network->averageRTT(), c.roundTripMs);
    // Positions count from 0, so 1 is second place and no winner's pickups are expected.
    own->SetPlayerPosition(1);
    HostSends(GameState::GameStart);
    // Drops the rows of the race start, so that what follows belongs to the end alone.
    ClearRows();
    HostSends(GameState::GameOver);
    // The completion row comes before the ping row, which carries both the bucket and the exact
    // milliseconds.
    EXPECT_EQ(CategoryRows(), (std::vector<std::string>{"Multiplayer,Completed,Completed,1",
                                                        std::string("Multiplayer,Ping,") + c.label + "," +
                                                            std::to_string(c.roundTripMs)}));
    EXPECT_EQ(FilePlayerPrefs::GetInt("number_match_multiplayer_completed", 0), 3);
    EXPECT_TRUE(Events().empty()) << "not the winner: no pickups; the completion comes later";
    Seconds(0.2);
    // The time played is the rules' final game time cut to a whole number. It is read from the
    // rules because it depends on how many frames were stepped.
    EXPECT_EQ(Events(), (std::vector<Record>{Event(
                            "multiplayer_completed",
                            {Text("ping", c.parameter),
                             {"time_played", static_cast<std::int64_t>(rules->gameTimeFinal())}})}));
}

// Buckets are 50 ms wide and include their lower bound: 49 falls in 0-50, 50 already in 50-100.
// For 1234, 24 whole buckets fit, so it starts at 1200. There is no upper limit at a second. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Buckets, OnlineRacePing,
                         ::testing::Values(PingCase{"Zero", 0, "[0-50]", "[000-050]"},
                                           PingCase{"JustBelowFifty", 49, "[0-50]", "[000-050]"},
                                           PingCase{"Fifty", 50, "[50-100]", "[050-100]"},
                                           PingCase{"NineHundredNinetyNine", 999, "[950-1000]", "[950-1000]"},
                                           PingCase{"OverASecond", 1234, "[1200-1250]", "[1200-1250]"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Position 0 is the winner. The pickups come from the player's record, Bubble, None and
// SpeedBoost, and not from the inventory slots that the race start reports.
TEST_F(OnlineRaceAnalytics, TheWinnerAlsoReportsThePickupsOfItsRecordAfterThePing) {
    MeasureRoundTrip(80);
    own->SetPlayerPosition(0);
    HostSends(GameState::GameStart);
    ClearRows();
    HostSends(GameState::GameOver);
    EXPECT_EQ(CategoryRows(),
              (std::vector<std::string>{"Multiplayer,Completed,Completed,1", "Multiplayer,Ping,[50-100],80"}));
    // Checked before the further 0.2 s, so these three are sent at once, ahead of the completion
    // event.
    EXPECT_EQ(Events(), (std::vector<Record>{Pickup("Pickups_win", "Bubble"), Pickup("Pickups_win", "None"),
                                             Pickup("Pickups_win", "SpeedBoost")}));
    Seconds(0.2);
    EXPECT_EQ(Events().back().name, "multiplayer_completed");
    // Only the first parameter is compared, since the second is the time played.
    EXPECT_EQ(Events().back().parameters.front(), Text("ping", "[050-100]"));
}

TEST_F(OnlineRaceAnalytics, ASecondEndWithoutANewStartCountsAndRowsButReportsNoSecondCompletion) {
    HostSends(GameState::GameStart);
    HostSends(GameState::GameOver);
    // Lets the first race's completion event go out before ClearRows, so that one found later
    // could only belong to the second end.
    Seconds(0.2);
    ClearRows();
    HostSends(GameState::GameOver);
    Seconds(0.2);
    // Both ends are counted, from 2 to 4, although only the first had a start before it. The ping
    // row reads 0 because this test sets no round trip.
    EXPECT_EQ(FilePlayerPrefs::GetInt("number_match_multiplayer_completed", 0), 4);
    EXPECT_EQ(CategoryRows(),
              (std::vector<std::string>{"Multiplayer,Completed,Completed,1", "Multiplayer,Ping,[0-50],0"}));
    for (const Record& event : Events()) EXPECT_NE(event.name, "multiplayer_completed");
}

}  // namespace online_race_analytics
