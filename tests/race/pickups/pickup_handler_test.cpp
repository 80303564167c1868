/*
 * Checks how a runner's handler picks a slot of its loadout, holds it, and spends it. The rules'
 * chance tables and the runner's place decide the draw, a PickupGrabbed broadcast with the
 * runner's id stores the drawn slot, and a use turns it into a live pickup and sets the slot back
 * to -1. A counter goes up with each activation, local or received, and supplies the number in the
 * ids of local ones. After changing the tables of a running race, the tests call Start again
 * before the next draw.
 */
#include "race/pickups/pickup_handler.h"

#include <gtest/gtest.h>

#include <set>

#include "pickup_race_fixture.h"
#include "character/effects/powerup_grab_effect.h"
#include "race/pickups/pickup_messages.h"

namespace {

using test::PickupRaceTest;
using Kind = MultiplayerConsumableType;
using Table = std::vector<PickupChanceConfig>;

class PickupHandlerTest : public PickupRaceTest {
protected:
    static constexpr int kUser = 0;

    // The same table for the three places.
    void Chances(const Table& table) const {
        for (const char* const field : {"m_firstPlace", "m_secondPlace", "m_thirdPlace"}) test::SetField(*rules, field, table);
    }
    // Collects the distinct results of repeated draws, with -1 for a draw that finds nothing. The
    // set shows which slots can come up, not how often each does.
    std::set<int> Draws(const int count) {
        std::set<int> slots;
        for (int i = 0; i < count; ++i) slots.insert(Handler(kUser).GetPickupIndex());
        return slots;
    }
};

TEST_F(PickupHandlerTest, TheDrawFollowsThePlacesChancesAndNeverGivesASlotWithoutTemplateOrChance) {
    struct Case {
        const char* name;
        test::Loadout loadout;
        Table table;
        int place;
        std::set<int> slots;
    };
    // The chances are weights and need not add up to 1: a lone 2.0 makes its slot certain. When
    // the weights of the loadout add up to 0, the draw falls to slot 2, and to -1 if that slot is
    // empty. A weight for Kind::None is ignored, so the 5.0 in the empty-slot case never beats the
    // bubble's 1.0.
    const Case cases[] = {
        {"only the first slot has a chance", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Mine, 1.0f}, {Kind::Bubble, 0.0f}, {Kind::Bazooka, 0.0f}}, 0, {0}},
        {"only the second", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Mine, 0.0f}, {Kind::Bubble, 2.0f}, {Kind::Bazooka, 0.0f}}, 1, {1}},
        {"the first two share", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Mine, 1.0f}, {Kind::Bubble, 1.0f}, {Kind::Bazooka, 0.0f}}, 2, {0, 1}},
        {"all chances 0 give the third slot", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Mine, 0.0f}, {Kind::Bubble, 0.0f}, {Kind::Bazooka, 0.0f}}, 0, {2}},
        {"a kind missing from the table has no chance", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Bubble, 1.0f}}, 0, {1}},
        {"all chances 0 with no third template hold nothing", {Kind::Mine, Kind::Bubble, Kind::None},
         {{Kind::Mine, 0.0f}, {Kind::Bubble, 0.0f}}, 0, {-1}},
        {"an empty slot is never drawn", {Kind::None, Kind::None, Kind::Bubble},
         {{Kind::None, 5.0f}, {Kind::Bubble, 1.0f}}, 0, {2}},
        {"a place past the tables uses the last", {Kind::Mine, Kind::Bubble, Kind::Bazooka},
         {{Kind::Mine, 1.0f}, {Kind::Bubble, 0.0f}, {Kind::Bazooka, 0.0f}}, 9, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chances(c.table);
        Place(kUser, c.place);
        for (const auto& record : session->playerList()) record->SetEquippedPickups(c.loadout);
        // Start follows the new table, place and loadout, so that the handler draws from this case
        // and not from the one before.
        Handler(kUser).Start();
        // The sets must match exactly, so both slots of a shared case have to turn up. With fair,
        // equal chances, 200 draws miss one of them with a probability of only 2 to the power of
        // -199.
        EXPECT_EQ(Draws(200), c.slots);
    }
}

TEST_F(PickupHandlerTest, EachPlaceDrawsFromItsOwnRow) {
    test::SetField(*rules, "m_firstPlace", Table{{Kind::Mine, 1.0f}});
    test::SetField(*rules, "m_secondPlace", Table{{Kind::Bubble, 1.0f}});
    // An empty table gives no kind a chance, so third place falls back to slot 2, just as a table
    // of zeros does.
    test::SetField(*rules, "m_thirdPlace", Table{});
    Begin({Kind::Mine, Kind::Bubble, Kind::Bazooka});
    const std::pair<int, std::set<int>> cases[] = {{0, {0}}, {1, {1}}, {2, {2}}};
    for (const auto& [place, slots] : cases) {
        // Only the place changes between these draws, with no new Start, so the handler has to
        // look at the place at the time of the draw.
        Place(kUser, place);
        EXPECT_EQ(Draws(100), slots) << "place " << place;
    }
}

TEST_F(PickupHandlerTest, ARunnerThroughABoxHoldsTheDrawAndASecondGrabReplacesIt) {
    std::vector<Kind> equipped;
    // The lambda writes to a local vector, so the listener has to be removed before the test
    // returns.
    const auto onEquipped = Callback<Kind>::Bind(&equipped, [&equipped](const Kind kind) { equipped.push_back(kind); });
    Messenger::AddListener(MultiplayerEvents::PickupEvents::PickupEquipped, onEquipped);
    Begin({Kind::Mine, Kind::Bubble, Kind::Bazooka});
    test::SetField(*rules, "m_firstPlace", Table{{Kind::Mine, 1.0f}});
    Handler(kUser).Start();
    GrabFromBox(kUser);
    EXPECT_EQ(Handler(kUser).actualPickupIndex(), 0);
    EXPECT_EQ(Handler(1).actualPickupIndex(), -1) << "only the runner in the box grabs";

    test::SetField(*rules, "m_firstPlace", Table{{Kind::Bubble, 1.0f}});
    Handler(kUser).Start();
    // This grab skips the box and sends the event directly. The mine in slot 0 is still unused, so
    // the change to slot 1 shows that a held pickup is replaced, not kept.
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, Id(kUser));
    EXPECT_EQ(Handler(kUser).actualPickupIndex(), 1);
    // The event comes once per grab and in order. A grab by another runner's handler would add a
    // further entry.
    EXPECT_EQ(equipped, (std::vector<Kind>{Kind::Mine, Kind::Bubble}));
    Messenger::RemoveListener(MultiplayerEvents::PickupEvents::PickupEquipped, onEquipped);
}

TEST_F(PickupHandlerTest, TheBoxGoesOffAfterOneGrab) {
    Begin({Kind::Mine, Kind::Mine, Kind::Mine});
    engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Race/Pickups/ItemBox");
    // The box is created right where the runner stands, so the overlap itself triggers the grab
    // within the two steps.
    engine::GameObject* const box = world.Instantiate(*source, Runner(kUser)->transform().position(), engine::Quat::identity);
    Steps(2);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(Handler(kUser).actualPickupIndex(), 0);
}

TEST_F(PickupHandlerTest, UsesNameTheirPickupsByTheCountAndAUseWithNothingHeldDoesNothing) {
    Begin({Kind::Mine, Kind::Mine, Kind::Mine});
    // Nothing has been grabbed yet, so this use must neither create a mine nor use up a number.
    // Otherwise the names below would start at 1.
    Use(kUser);
    EXPECT_EQ(Handler(kUser).syncTimeStamp(), 0);
    EXPECT_TRUE(Live<Banana>().empty());
    for (int use = 0; use < 3; ++use) {
        Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, Id(kUser));
        Use(kUser);
        EXPECT_EQ(Handler(kUser).actualPickupIndex(), -1);
    }
    EXPECT_EQ(Handler(kUser).syncTimeStamp(), 3);
    std::set<std::string> names;
    for (const Banana* const mine : Live<Banana>()) names.insert(std::string(mine->sharedMessageId()));
    const std::string id = Id(kUser);
    // The number is the counter before it goes up: three uses give 0, 1 and 2, and leave the
    // counter at 3. This keeps the ids of one runner's pickups apart, and the runner's id
    // separates them from those of others.
    EXPECT_EQ(names, (std::set<std::string>{"pickup" + id + "0", "pickup" + id + "1", "pickup" + id + "2"}));
}

TEST_F(PickupHandlerTest, AReceivedActivationAdoptsItsIdAndBadSlotsOrSendersAreIgnored) {
    Begin({Kind::Mine, Kind::None, Kind::Mine});
    PickupHandler& handler = Handler(1);
    const std::string owner = Id(1);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> body;
        std::string sender;
        bool activates;
    };
    const Case cases[] = {
        {"a slot past the three", PickupMessages::EncodeActivation(3, "pickupX9"), "", false},
        {"a negative slot", PickupMessages::EncodeActivation(-1, "pickupX9"), "", false},
        {"a slot without a template", PickupMessages::EncodeActivation(1, "pickupX9"), "", false},
        {"another kind", {1, 0, 0, 0}, "", false},
        {"a truncated body", {0, 0, 8, 'p'}, "", false},
        {"from another runner's peer", PickupMessages::EncodeActivation(0, "pickupX9"), "Z", false},
        {"from the host", PickupMessages::EncodeActivation(2, "pickupfromhost7"), "", true},
        {"from the runner's peer", PickupMessages::EncodeActivation(0, "pickupown5"), owner, true},
    };
    // The running total is the expected counter: it stays 0 through the six refused cases, then
    // becomes 1 and 2. A refused message that still counted would shift the numbers of later
    // pickups.
    int activations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A message reaches the handler only if its filter accepts the sender, so a case may be
        // refused either by the filter or by the checks on the body.
        if (handler.FilterNetworkMessage(handler.sharedMessageId(), c.sender)) handler.OnNetworkMessageReceived(c.sender, c.body);
        activations += c.activates ? 1 : 0;
        EXPECT_EQ(handler.syncTimeStamp(), activations);
        // A received activation creates the pickup straight from the slot in the message, without
        // a draw, so the held slot stays empty.
        EXPECT_EQ(handler.actualPickupIndex(), -1);
    }
    std::set<std::string> names;
    for (const Banana* const mine : Live<Banana>()) names.insert(std::string(mine->sharedMessageId()));
    // The ids are taken over as sent and not built from the local counter, so that later messages
    // for a pickup find the same one on each peer.
    EXPECT_EQ(names, (std::set<std::string>{"pickupfromhost7", "pickupown5"}));
}

TEST_F(PickupHandlerTest, TheHandlerTakesItsRunnersIdsAndTheRunnersGrabEffect) {
    Begin({Kind::Mine, Kind::Bubble, Kind::Bazooka});
    for (int index = 0; index < 3; ++index) {
        PickupHandler& handler = Handler(index);
        EXPECT_EQ(handler.sharedMessageId(), "pickupHandler" + Id(index));
        EXPECT_EQ(handler.character(), Runner(index));
        EXPECT_NE(Runner(index)->gameObject().GetComponentInChildren<PowerupGrabEffect>(true), nullptr);
        for (int slot = 0; slot < 3; ++slot) EXPECT_NE(handler.equippedPickup(slot), nullptr) << slot;
    }
    EXPECT_EQ(Handler(0).equippedPickup(1)->type(), Kind::Bubble);
    EXPECT_EQ(Handler(0).pickupChances()[0][1].chance, 3.0f) << "the rules' default first-place weight of the bubble";
}

}  // namespace
