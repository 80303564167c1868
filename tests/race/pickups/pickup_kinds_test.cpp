// The five race pickups used in the local race on scripted victims.
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/rigidbody.h"
#include "pickup_race_fixture.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/rocket.h"
#include "race/pickups/speed_boost.h"
#include "race/pickups/ultimate_orb.h"

namespace {

using test::PickupRaceTest;
using Kind = MultiplayerConsumableType;

constexpr int kUser = 0;
const test::Loadout kNone{Kind::None, Kind::None, Kind::None};

// Puts the kind in slot 0 and leaves the others empty, which makes the draw certain. This holds
// only while the rules give the kind a chance above 0 at the user's place; with 0 the draw would
// fall to the empty slot 2 and nothing would be held.
test::Loadout Only(const Kind kind) { return {kind, Kind::None, Kind::None}; }

// Counts the Stunned events per runner, while the length of a stun is read from the runner's speed
// multiplier. The two are separate checks: a second hit shows in the count even if the length
// stays the same.
class PickupKindsTest : public PickupRaceTest {
protected:
    void SetUp() override {
        PickupRaceTest::SetUp();
        Messenger::AddListener(MultiplayerEvents::CharacterEvents::Stunned, m_onStunned);
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to leave the Messenger before the fixture
        // goes.
        Messenger::RemoveListener(MultiplayerEvents::CharacterEvents::Stunned, m_onStunned);
        PickupRaceTest::TearDown();
    }
    // Puts the live pickup where runner i stands.
    static void MoveOnto(engine::Component& pickup, const ZorvikCharacter& runner, const float lift = 0.0f) {
        pickup.transform().SetPosition(runner.transform().position() + engine::Vector3{0.0f, lift, 0.0f});
    }
    int Stuns(const int index) const {
        const auto found = stuns.find(Runner(index));
        return found == stuns.end() ? 0 : found->second;
    }
    // The stun the runner got: the duration of its "smStun" multiplier, -1 without one.
    float StunTime(const int index) const {
        // The multiplier can outlast the stun, so a value other than -1 says that the runner was
        // stunned, not that it still is. Whether the stun is running is told by boostActive().
        const MultiplayerSpeedMultiplier* const link = Multiplier(index, "smStun");
        return link ? link->moveTowardsTime() : -1.0f;
    }

    std::map<const ZorvikCharacter*, int> stuns;

private:
    Callback<ZorvikCharacter*> m_onStunned =
        Callback<ZorvikCharacter*>::Bind(&stuns, [this](ZorvikCharacter* runner) { ++stuns[runner]; });
};

TEST_F(PickupKindsTest, AMineStunsItsVictimByPlaceOnceAndSparesItsOwner) {
    // The better the victim's place, the longer the stun: 1 s for the leader, 0.75 s for second
    // and 0.5 s for third. The rocket and the orb follow the same scale.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 0.75f}, {2, 0.5f}};
    for (const auto& [place, seconds] : cases) {
        SCOPED_TRACE(place);
        // Each round starts a race of its own, so the counts of the last one must not carry over.
        stuns.clear();
        BeginEach({Only(Kind::Mine), kNone, kNone});
        Place(1, place);
        GrabAndUse(kUser);
        ASSERT_EQ(Live<Banana>().size(), 1u);
        Banana* const mine = Live<Banana>().front();
        // The Ref turns false once the mine is destroyed. The raw pointer does not notice, so it
        // must not be used after the Run below.
        const engine::Ref<Banana> alive(mine);
        EXPECT_NEAR(mine->transform().position().y, 0.0f, 1e-3f) << "it lies on the floor";
        Steps(2);
        EXPECT_EQ(Stuns(kUser), 0) << "the owner runs over its own mine";
        MoveOnto(*mine, *Runner(1));
        Steps(2);
        EXPECT_FLOAT_EQ(StunTime(1), seconds);
        EXPECT_EQ(Multiplier(1, "smStun")->currentMultiplier(), 0.0f) << "the victim stands still";
        // The mine still exists here, as it goes only 0.9 s after its hit. Moving it onto another
        // runner therefore shows that a spent mine is harmless even while it lies there.
        MoveOnto(*mine, *Runner(2));
        Steps(2);
        EXPECT_EQ(Stuns(1), 1);
        EXPECT_EQ(Stuns(2), 0) << "a mine goes off once";
        // One second on top of the four steps since the hit covers both the 0.9 s until the mine
        // goes and the longest stun of 1 s.
        Run(1.0f);
        EXPECT_FALSE(alive) << "the mine goes 0.9 s after its hit";
        EXPECT_FALSE(Multiplier(1, "smStun")->boostActive()) << "the stun is over";
    }
}

TEST_F(PickupKindsTest, AMineThatNobodyStepsOnLastsFifteenSeconds) {
    BeginEach({Only(Kind::Mine), kNone, kNone});
    GrabAndUse(kUser);
    const engine::Ref<Banana> mine(Live<Banana>().front());
    // The two runs bracket the limit: the mine is there at 14.8 s and gone at 15.2 s.
    Run(14.8f);
    EXPECT_TRUE(mine);
    Run(0.4f);
    EXPECT_FALSE(mine);
}

TEST_F(PickupKindsTest, ABubbleAbsorbsARocketAndPopsAtTheHostsNextUpdate) {
    BeginEach({Only(Kind::Bazooka), Only(Kind::Bubble), kNone});
    // The bubble has to be worn before the rocket arrives, so runner 1 goes first.
    GrabAndUse(1);
    const engine::Ref<Bubble> bubble(Runner(1)->gameObject().GetComponentInChildren<Bubble>());
    ASSERT_TRUE(bubble);
    GrabAndUse(kUser);
    ASSERT_EQ(Live<Rocket>().size(), 1u);
    const engine::Ref<Rocket> rocket(Live<Rocket>().front());
    // The lift of 1 matches the height above the user's position at which a rocket starts.
    MoveOnto(*rocket, *Runner(1), 1.0f);
    Steps(2);
    EXPECT_FALSE(rocket) << "the rocket is gone";
    // The bubble gets one step more than the rocket, because the hit only marks its end and the
    // pop follows in the next update.
    Steps(1);
    EXPECT_FALSE(bubble) << "the bubble popped";
    EXPECT_EQ(Stuns(1), 0);
    // -1 means that no stun multiplier was ever created, which says more than a stun that has
    // already run out.
    EXPECT_EQ(StunTime(1), -1.0f) << "the runner keeps running";
}

TEST_F(PickupKindsTest, ARocketStunsTheRivalItReachesByItsPlace) {
    BeginEach({Only(Kind::Bazooka), kNone, kNone});
    // Runner 2 is put in second place, so the stun must be the 0.75 s of the victim's place.
    Place(2, 1);
    GrabAndUse(kUser);
    const engine::Ref<Rocket> rocket(Live<Rocket>().front());
    MoveOnto(*rocket, *Runner(2), 1.0f);
    Steps(2);
    EXPECT_FALSE(rocket);
    EXPECT_FLOAT_EQ(StunTime(2), 0.75f);
    EXPECT_EQ(Stuns(2), 1);
}

TEST_F(PickupKindsTest, AVictimMessageForAnUnknownRunnerIsIgnored) {
    BeginEach({Only(Kind::Bazooka), kNone, kNone});
    GrabAndUse(kUser);
    Rocket* const live = Live<Rocket>().front();
    const engine::Ref<Rocket> rocket(live);
    // The message counts as handled even though no runner has that id, and the rocket must fly on.
    // The same message with a real id then ends the rocket and stuns its victim without any
    // contact.
    EXPECT_TRUE(live->ProcessMultiplayerPickupMessage(PickupMessages::EncodeVictim("nobody")));
    Steps(2);
    EXPECT_TRUE(rocket);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(Stuns(index), 0);
    EXPECT_TRUE(live->ProcessMultiplayerPickupMessage(PickupMessages::EncodeVictim(Id(2))));
    Steps(1);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Stuns(2), 1);
}

TEST_F(PickupKindsTest, ARocketThatHitsNothingFliesAlongThePathAndIsGoneAfterFiveSeconds) {
    std::vector<engine::Transform*> warned;
    const auto onWarning = Callback<engine::Transform*>::Bind(&warned, [&warned](engine::Transform* t) { warned.push_back(t); });
    Messenger::AddListener(MultiplayerEvents::GUIEvents::ShowWarningIndicator, onWarning);
    BeginEach({Only(Kind::Bazooka), kNone, kNone});
    const engine::Vector3 from = Runner(kUser)->transform().position();
    GrabAndUse(kUser);
    // The listener is only there for the launch, so the single entry checked below is the warning
    // sent when the rocket starts, and it carries the rocket's own transform.
    Messenger::RemoveListener(MultiplayerEvents::GUIEvents::ShowWarningIndicator, onWarning);
    ASSERT_EQ(Live<Rocket>().size(), 1u);
    Rocket* const live = Live<Rocket>().front();
    const engine::Ref<Rocket> rocket(live);
    EXPECT_EQ(warned, (std::vector<engine::Transform*>{&live->transform()}));
    EXPECT_NEAR(live->transform().position().x, from.x, 1e-4f);
    EXPECT_NEAR(live->transform().position().y, from.y + 1.0f, 1e-4f);
    Run(1.0f);
    // More than 20 units in the first second rules out a rocket that merely drifts.
    EXPECT_GT(live->transform().position().z, from.z + 20.0f) << "it flies forward along the path";
    // 1.0 + 3.8 leaves the rocket alive at 4.8 s, and the next 0.4 takes it to 5.2 s, past its
    // five seconds.
    Run(3.8f);
    EXPECT_TRUE(rocket);
    Run(0.4f);
    EXPECT_FALSE(rocket);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(Stuns(index), 0);
}

TEST_F(PickupKindsTest, AnOrbStunsEachRivalItPassesOnceAndFliesOn) {
    BeginEach({Only(Kind::UltimateOrb), kNone, kNone});
    Place(1, 0);
    Place(2, 2);
    GrabAndUse(kUser);
    ASSERT_EQ(Live<UltimateOrb>().size(), 1u);
    UltimateOrb* const orb = Live<UltimateOrb>().front();
    const engine::Ref<UltimateOrb> alive(orb);
    // Each rival is met twice with the other one in between. An orb that remembered only its last
    // victim would stun both again on the second pass.
    for (const int victim : {1, 2, 1, 2}) {
        MoveOnto(*orb, *Runner(victim));
        Steps(2);
    }
    EXPECT_EQ(Stuns(1), 1);
    EXPECT_EQ(Stuns(2), 1);
    EXPECT_EQ(Stuns(kUser), 0);
    EXPECT_FLOAT_EQ(StunTime(1), 1.0f);
    EXPECT_FLOAT_EQ(StunTime(2), 0.5f);
    EXPECT_TRUE(alive) << "the orb is not used up by a hit";
    Run(10.0f);
    EXPECT_FALSE(alive);
}

TEST_F(PickupKindsTest, AnOrbEasesTowardTheCentreLane) {
    BeginEach({Only(Kind::UltimateOrb), kNone, kNone});
    GrabAndUse(kUser);
    UltimateOrb* const orb = Live<UltimateOrb>().front();
    const float centre = path->GetPositionLaneIndex(0.0f, 0, true).x;
    const float start = orb->transform().position().x;
    // The orb has to start more than 1 unit off the centre. Otherwise it would arrive within the
    // first half second, and the distance measured below would come out short.
    ASSERT_GT(std::abs(start - centre), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(std::abs(orb->transform().position().x - start), 1.0f, 0.05f) << "two units a second";
    // Together with the first run this makes 3.5 s, enough for 7 units at two units a second. The
    // exact comparison then shows that the orb stops on the centre and does not swing past it.
    Run(3.0f);
    EXPECT_FLOAT_EQ(orb->transform().position().x, centre);
    EXPECT_EQ(orb->transform().position().y, 0.0f);
}

TEST_F(PickupKindsTest, ABubbleLastsByItsUsersPlaceAndASecondOneRestartsIt) {
    BeginEach({Only(Kind::Bubble), Only(Kind::Bubble), kNone});
    Place(1, 2);
    GrabAndUse(1);
    Bubble* const bubble = Runner(1)->gameObject().GetComponentInChildren<Bubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->timer(), 5.0f);
    // The place changes while the bubble is worn, but it counts only at the next use. After 3 s of
    // the first 5 s, about 2 s are left; the second use sets the timer to the leader's 10 s, where
    // adding would give 12.
    Place(1, 0);
    Run(3.0f);
    GrabAndUse(1);
    std::vector<Bubble*> worn;
    Runner(1)->gameObject().GetComponentsInChildren(worn);
    ASSERT_EQ(worn, (std::vector<Bubble*>{bubble})) << "the worn bubble is reused";
    EXPECT_FLOAT_EQ(bubble->timer(), 10.0f) << "restarted, not added";
    const engine::Ref<Bubble> alive(bubble);
    // 9.9 s and then 10.1 s after the second use bracket the new end.
    Run(9.9f);
    EXPECT_TRUE(alive);
    Run(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(PickupKindsTest, ASpeedBoostLastsByItsUsersPlace) {
    // The times do not fall steadily with the place: second gets 7.5 s, first and third 5 s each.
    const std::pair<int, float> cases[] = {{0, 5.0f}, {1, 7.5f}, {2, 5.0f}};
    for (const auto& [place, seconds] : cases) {
        SCOPED_TRACE(place);
        std::vector<std::string> events;
        const auto start = Callback<ZorvikCharacter*>::Bind(&events, [&events](ZorvikCharacter*) { events.push_back("start"); });
        const auto end = Callback<ZorvikCharacter*>::Bind(&seconds, [&events](ZorvikCharacter*) { events.push_back("end"); });
        Messenger::AddListener(MultiplayerEvents::CharacterEvents::SpeedBoostStart, start);
        Messenger::AddListener(MultiplayerEvents::CharacterEvents::SpeedBoostEnd, end);
        BeginEach({Only(Kind::SpeedBoost), kNone, kNone});
        Place(kUser, place);
        GrabAndUse(kUser);
        const MultiplayerSpeedMultiplier* const link = Multiplier(kUser, "smBoost");
        ASSERT_NE(link, nullptr);
        EXPECT_FLOAT_EQ(link->moveTowardsTime(), seconds);
        EXPECT_EQ(link->startMultiplier(), 1.6f);
        const engine::Ref<SpeedBoost> boost(Runner(kUser)->gameObject().GetComponentInChildren<SpeedBoost>());
        ASSERT_TRUE(boost);
        // The boost must still be there 0.1 s before its time and be gone 0.1 s after it.
        Run(seconds - 0.1f);
        EXPECT_TRUE(boost);
        Run(0.2f);
        EXPECT_FALSE(boost);
        // Exactly one start and one end, in this order; a repeated event would make the list
        // longer.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
        // The callbacks write to this round's local vector, so they have to go before the next
        // round makes a new one.
        Messenger::RemoveListener(MultiplayerEvents::CharacterEvents::SpeedBoostStart, start);
        Messenger::RemoveListener(MultiplayerEvents::CharacterEvents::SpeedBoostEnd, end);
    }
}

}  // namespace
