/*
 * Runs the static Decide over a table of runner pairs and checks the outcome and log text for
 * self, the runner being decided for; no world or network is involved. A boost or a shield held by
 * one runner alone can override who is ahead, and when both have it, height or position decides
 * again. Small builders compose each side, such as Boosted(Centred(0, 9)).
 */
#include "race/runner/multiplayer_character_collision_handler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Handler = MultiplayerCharacterCollisionHandler;
using Outcome = Handler::Outcome;
using Side = Handler::Side;

// A centred runner in lane `lane` at height y and distance z.
Side Centred(const float lane, const float z, const float y = 0.0f) {
    // x is exactly the lane's centre, which is what makes this side count as centred; Moving takes
    // x separately to place a runner off it.
    return Side{.x = lane * Handler::kLaneWidth, .y = y, .z = z, .lane = lane};
}
Side Boosted(Side side) {
    side.boosted = true;
    return side;
}
Side Shielded(Side side) {
    side.shielded = true;
    return side;
}
// A runner between lanes, heading for `lane`.
Side Moving(const float x, const float lane, const float z) { return Side{.x = x, .y = 0.0f, .z = z, .lane = lane}; }

struct ContactCase {
    const char* name;
    Side self;
    Side other;
    Outcome outcome;
    const char* log;
};

class RunnerContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(RunnerContact, HostDecidesForItsOwnRunner) {
    const ContactCase& c = GetParam();
    const Handler::Decision decision = Handler::Decide(c.self, c.other);
    EXPECT_EQ(decision.outcome, c.outcome);
    EXPECT_EQ(std::string(decision.log), c.log);
}

// Several rows differ by one fact. With z 11 against 10 self is ahead and stunned, with 10 against
// 11 it is behind and merely slowed; a shield on the other runner alone turns that slowing into a
// stun, as with z 9 against 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerContact,
    ::testing::Values(
        ContactCase{"D_BoostedOtherStunsSelf", Centred(0, 10), Boosted(Centred(0, 9)), Outcome::Stun, "{0} stunned CASE D"},
        ContactCase{"D_BoostedOtherPopsTheShield", Shielded(Centred(0, 10)), Boosted(Centred(0, 9)),
                    Outcome::RemoveShield, "{0} lost shield CASE D"},
        ContactCase{"BoostedSelfIsUntouched", Boosted(Centred(0, 9)), Centred(0, 10), Outcome::None, ""},
        ContactCase{"BothBoostedFallsThroughToPosition", Boosted(Centred(0, 9)), Boosted(Centred(0, 10)),
                    Outcome::VelocityChange, "{0} velChange CASE B"},
        ContactCase{"Shield_ShieldedOtherStunsSelf", Centred(0, 9), Shielded(Centred(0, 10)), Outcome::Stun,
                    "{0} stunned CASE SHIELD"},
        ContactCase{"SelfAboveIsUntouched", Centred(0, 10, 2.0f), Centred(0, 10), Outcome::None, ""},
        ContactCase{"C_OtherLandsOnSelf", Centred(0, 10), Centred(0, 10, 2.0f), Outcome::Stun, "{0} stunned CASE C"},
        ContactCase{"C_ShieldedSelfLosesTheShield", Shielded(Centred(0, 10)), Shielded(Centred(0, 10, 2.0f)),
                    Outcome::RemoveShield, ""},
        ContactCase{"SameHeightSelfNotCentredIsUntouched", Moving(1.5f, 1, 10), Centred(0, 10), Outcome::None, ""},
        ContactCase{"B_AheadIsStunned", Centred(0, 11), Centred(0, 10), Outcome::Stun, "{0} stunned CASE B"},
        ContactCase{"B_BehindIsSlowed", Centred(0, 10), Centred(0, 11), Outcome::VelocityChange,
                    "{0} velChange CASE B"},
        ContactCase{"B_ShieldedAheadLosesTheShield", Shielded(Centred(0, 11)), Shielded(Centred(0, 10)),
                    Outcome::RemoveShield, ""},
        ContactCase{"A_OtherMovesIntoSelfsLane", Centred(1, 10), Moving(1.5f, 1, 10), Outcome::Stun,
                    "{0} stunned CASE A"},
        ContactCase{"OtherMovingElsewhereIsNothing", Centred(1, 10), Moving(1.5f, 0, 10), Outcome::None, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The tolerance grows with the values: near 3 a gap of 0.000001 passes and 0.0001 does not, while
// at 0 it shrinks so far that even 1e-30 fails, so the middle lane's centre has to be met exactly.
TEST(RunnerContactTolerance, CentredUsesARelativeTolerance) {
    EXPECT_TRUE(Handler::Approximately(3.0f, 3.0f + 1e-6f));
    EXPECT_FALSE(Handler::Approximately(3.0f, 3.0001f));
    EXPECT_TRUE(Handler::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Handler::Approximately(0.0f, 1e-30f));
}

}  // namespace
