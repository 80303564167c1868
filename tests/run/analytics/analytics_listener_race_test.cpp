// The analytics listener's reports of a local race: the start with the slots' pickups, the
// completion counted at once and reported a tenth of a second later.
#include <string>
#include <vector>

#include "../../support/game_inventory.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/physics/register_physics_types.h"
#include "engine/register_engine_types.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/analytics/i_race_query.h"
#include "run/rules/game_rules.h"
#include "run/rules/set_current_game_rules.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"
#include "analytics_listener_fixture.h"

namespace {

using namespace test::analytics;
using GameState = TovoEvent::GameStateEvents;
using Kind = MultiplayerConsumableType;

// Answers the listener's questions about a race without a race running. The values a local race
// must leave out are deliberately conspicuous, so a leak into a report fails a comparison.
class StubRaceQuery final : public IRaceQuery {
public:
    // Public and mutable: the service scope refers to this object, so a test can change the kind
    // after installation and the listener sees the new one.
    RulesKind kind = RulesKind::Local;
    RulesKind currentRulesKind() const override { return kind; }
    // A local start is expected to report the country "default"; this text appearing there would
    // mean the query was used.
    std::string serverCountry() const override { return "us-east-1"; }
    int localPlace() const override { return 0; }
    // A winner with a pickup and a slow link: a local race reports neither.
    std::vector<MultiplayerConsumableType> localPickups() const override { return {MultiplayerConsumableType::Mine}; }
    // 120 lies outside "[000-050]", the ping range expected for a local completion, so using this
    // value would show.
    std::int64_t roundTripTime() const override { return 120; }
};

class AnalyticsListenerRace : public AnalyticsListenerTest {
protected:
    // The base constructor has already started the sender and listener; the types registered here
    // are needed for the components added below.
    AnalyticsListenerRace() {
        engine::RegisterEngineTypes();
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterTestingTypes();
        RegisterEconomyTypes();
        // Sets a known count, whatever an earlier test left in the prefs: one race end gives 5,
        // two give 6, and a race that does not count leaves 4.
        FilePlayerPrefs::SetInt("number_match_multiplayer_completed", 4);
        engine::GameObject* const object = m_world.CreateGameObject("Rules");
        rules = object->AddComponent<GameRules>();
        object->AddComponent<SetCurrentGameRules>();
        inventory = test::StartGameInventory(m_world);
        // A fatal assertion cannot be used in a constructor, so a failed setup leaves the pointer
        // null for the test to check.
        if (!inventory) return;
        inventory->GetMultiplayerConsumableProduct(Kind::Mine)->SetStock(1.0f);
        inventory->GetMultiplayerConsumableProduct(Kind::Bubble)->SetStock(1.0f);
        // Slots 0 to 2 hold Mine, None and Bubble. The start test expects pickup rows in this
        // order, with a "None" row for the empty slot.
        inventory->EquipMultiplayerConsumable(0, Kind::Mine);
        inventory->EquipMultiplayerConsumable(1, Kind::None);
        inventory->EquipMultiplayerConsumable(2, Kind::Bubble);
        // Lets the rules and the inventory start, then drops whatever that recorded.
        m_world.Step();
        m_analytics.ClearRecords();
    }
    void Seconds(const double seconds) {
        // Seconds(0.2) makes twelve steps of 1/60 s, or thirteen if the floating-point sum ends
        // just below 0.2. Either way it goes well past the 0.1 s delay of the completion report.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) m_world.Step(1.0 / 60.0);
    }
    static Record Pickup(std::string kind) {
        return Event("select_content", {Text("content_type", "Pickups"), Text("item_id", std::move(kind))});
    }

    StubRaceQuery race;
    // Installed after the base constructor, so the listener starts without a race query and has to
    // find it later, when a message arrives.
    engine::ServiceRegistry::Scope<IRaceQuery> raceScope = m_world.services().Install<IRaceQuery>(race);
    GameRules* rules = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
};

TEST_F(AnalyticsListenerRace, ALocalRaceStartReportsTheOfflineServerAndEachSlotsPickup) {
    ASSERT_NE(inventory, nullptr);
    // No step follows before the check: the start rows must be recorded during the broadcast
    // itself.
    Messenger::Broadcast<>(GameState::GameStart);
    EXPECT_EQ(m_analytics.events(),
              (std::vector<Record>{Event("multiplayer_initialized", {Text("country", "default"), Text("server_connected", "offline")}),
                                   Pickup("Mine"), Pickup("None"), Pickup("Bubble")}));
}

TEST_F(AnalyticsListenerRace, ALocalRaceEndCountsAtOnceAndReportsTheCompletionOnceATenthOfASecondLater) {
    Messenger::Broadcast<>(GameState::GameStart);
    // Drops the four start rows, so the later comparisons see just what the race end adds.
    m_analytics.ClearRecords();
    Messenger::Broadcast<>(GameState::GameOver);
    // The count is saved during the broadcast, while the event list is still empty because its
    // report waits for world time.
    EXPECT_EQ(FilePlayerPrefs::GetInt("number_match_multiplayer_completed", 0), 5);
    EXPECT_TRUE(m_analytics.events().empty());
    Seconds(0.2);
    // Built after the wait, so the final game time is settled. The cast cuts it to whole seconds,
    // for example 3.9 to 3.
    const std::vector<Record> completed{Event(
        "multiplayer_completed",
        {Text("ping", "[000-050]"), {"time_played", static_cast<std::int64_t>(rules->gameTimeFinal())}})};
    EXPECT_EQ(m_analytics.events(), completed);
    // A second end without a new start counts but reports nothing more.
    Messenger::Broadcast<>(GameState::GameOver);
    // Waits out the delay again, so a second report would have arrived by now. The records were
    // not cleared in between, so equality with the single completion proves there was none.
    Seconds(0.2);
    EXPECT_EQ(FilePlayerPrefs::GetInt("number_match_multiplayer_completed", 0), 6);
    EXPECT_EQ(m_analytics.events(), completed);
}

TEST_F(AnalyticsListenerRace, WithoutRaceRulesThereAreNoRaceRows) {
    // Must be set before the start is broadcast, as the stub otherwise answers Local.
    race.kind = IRaceQuery::RulesKind::None;
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::GameOver);
    Seconds(0.2);
    EXPECT_TRUE(m_analytics.events().empty());
    EXPECT_FALSE(m_log.Contains("SaveEvent: Multiplayer"));
    // Still the count set by the fixture: without race rules the end is not counted either.
    EXPECT_EQ(FilePlayerPrefs::GetInt("number_match_multiplayer_completed", 0), 4);
}

// The stub reports place 0 and a Mine pickup, which would suit a winner's row, so the absence of
// "Pickups_win" shows that the listener leaves it out for a local race.
TEST_F(AnalyticsListenerRace, ALocalRaceHasNoCategoryRowsAndNoWinnersPickups) {
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::GameOver);
    Seconds(0.2);
    EXPECT_FALSE(m_log.Contains("SaveEvent: Multiplayer"));
    for (const Record& event : m_analytics.events()) {
        // Looks at the parameters of events of whatever name. The start's own pickup rows are
        // still in the list and pass, because their content type is "Pickups".
        for (const auto& parameter : event.parameters) EXPECT_NE(parameter, Text("content_type", "Pickups_win"));
    }
}

}  // namespace
