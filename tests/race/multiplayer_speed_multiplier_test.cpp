/*
 * Checks the two components that scale a runner's speed: a timed multiplier that is armed with
 * Initialize and sits in the runner's speed getter chain, and a rubberbanding factor that follows
 * the gap to the leader. Timed cases arm a link, step the world in quarter seconds and read the
 * factor or the chain. The state block tests carry a link from one runner to another through its
 * bytes. The rubberbanding cases go through a whole race, except the settings test, which calls
 * the formula directly.
 */
#include "race/runner/multiplayer_speed_multiplier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "race/runner/rubberbanding_speed_multiplier.h"
#include "race_fixture.h"

namespace {

using test::RaceTest;

class SpeedMultiplierTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        runner = Runner(0);
        link = runner->gameObject().AddComponent<MultiplayerSpeedMultiplier>();
    }
    // The entry is built anew from the method and the link, so Contains finds it by what it is
    // bound to rather than by a stored handle.
    bool InChain() const {
        return runner->SpeedGetter().Contains(
            SpeedMultiplierEntry::Bind<&MultiplayerSpeedMultiplier::GetSpeedMultiplier>(link));
    }
    // Frames of 0.25 s.
    void Quarters(const int count) {
        // 0.25 has an exact binary form, so sums of these frames hit a duration exactly and the
        // last frame can be told from the one after it.
        for (int i = 0; i < count; ++i) world.Step(0.25);
    }

    ZorvikCharacter* runner = nullptr;
    MultiplayerSpeedMultiplier* link = nullptr;
};

TEST_F(SpeedMultiplierTest, MovesLinearlyAndLeavesTheChainTheFrameAfterItsDuration) {
    link->Initialize(0.5f, 1.0f, 2.0f, "c", "smBoostc", true, 0.0f);
    EXPECT_TRUE(InChain());
    EXPECT_FLOAT_EQ(link->currentMultiplier(), 1.0f) << "the factor changes from the next frame";
    Quarters(4);
    // One of two seconds has passed: 0.5 + (1.0 - 0.5) * 1 / 2 = 0.75.
    EXPECT_FLOAT_EQ(link->currentMultiplier(), 0.75f);
    Quarters(4);
    EXPECT_FLOAT_EQ(link->currentMultiplier(), 1.0f);
    EXPECT_TRUE(InChain());
    Quarters(1);
    EXPECT_FALSE(link->boostActive());
    EXPECT_FALSE(InChain());
    float speed = 10.0f;
    // The getter changes the speed through its reference argument; a link that has ended must
    // leave the 10 as it was.
    link->GetSpeedMultiplier(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f);
}

TEST_F(SpeedMultiplierTest, WithoutSelfDestructItHoldsTheTarget) {
    link->Initialize(1.0f, 0.0f, 1.0f, "c", "stopFinishc", false, 0.0f);
    // Three seconds, three times the duration, so a link that ended by itself would be gone by
    // now.
    Quarters(12);
    EXPECT_TRUE(link->boostActive());
    float speed = 10.0f;
    link->GetSpeedMultiplier(speed);
    EXPECT_FLOAT_EQ(speed, 0.0f);
}

TEST_F(SpeedMultiplierTest, ADurationThatIsNotPositiveSnapsToTheTarget) {
    for (const float duration : {0.0f, -1.0f}) {
        link->Initialize(0.2f, 0.8f, duration, "c", "x", false, 0.0f);
        Quarters(1);
        EXPECT_FLOAT_EQ(link->currentMultiplier(), 0.8f) << duration;
    }
}

TEST_F(SpeedMultiplierTest, ArmingTwiceKeepsOneLinkInTheChain) {
    // The chain may already hold other links, so the test compares sizes instead of expecting one
    // entry.
    const std::size_t before = runner->SpeedGetter().size();
    link->Initialize(0.5f, 1.0f, 1.0f, "c", "x", true, 0.0f);
    link->Initialize(0.5f, 1.0f, 1.0f, "c", "x", true, 0.0f);
    EXPECT_EQ(runner->SpeedGetter().size(), before + 1);
}

TEST_F(SpeedMultiplierTest, FindMatchesASubstringOfTheSharedIdBelowTheObject) {
    link->SetSharedMessageId("collisionSpeedMultiplierAA");
    EXPECT_EQ(MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner->gameObject(), "collisionSpeedMultiplierA"), link);
    EXPECT_EQ(MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner->gameObject(), "smBoost"), nullptr);
}

TEST_F(SpeedMultiplierTest, StateBlockRoundTripsAndAnInactiveBlockStaysOutOfTheChain) {
    // The last argument starts the clock at 0.5 s; with the one quarter frame below, the elapsed
    // time in the block is 0.75 s.
    link->Initialize(0.25f, 1.0f, 3.0f, "abc", "smBoostabc", true, 0.5f);
    Quarters(1);
    const std::vector<std::uint8_t> block = link->Serialize();
    // Beyond the fixed bytes come two strings, each behind a one-byte length: 1 + 10 for
    // "smBoostabc" and 1 + 3 for "abc".
    EXPECT_EQ(block.size(), MultiplayerSpeedMultiplier::kStateBlockFixedBytes + 1 + 10 + 1 + 3);
    EXPECT_EQ(block[0], 10) << "the shared id's 7-bit length comes first";

    auto* const copy = Runner(1)->gameObject().AddComponent<MultiplayerSpeedMultiplier>();
    ASSERT_TRUE(copy->Deserialize(block));
    EXPECT_EQ(copy->sharedMessageId(), "smBoostabc");
    EXPECT_EQ(copy->clientId(), "abc");
    EXPECT_FLOAT_EQ(copy->currentMultiplier(), link->currentMultiplier());
    EXPECT_FLOAT_EQ(copy->elapsedTime(), 0.75f);
    EXPECT_TRUE(Runner(1)->SpeedGetter().Contains(
        SpeedMultiplierEntry::Bind<&MultiplayerSpeedMultiplier::GetSpeedMultiplier>(copy)));

    std::vector<std::uint8_t> inactive = block;
    // The active flag is the last byte of the block, so clearing it changes nothing else.
    inactive.back() = 0;
    ASSERT_TRUE(copy->Deserialize(inactive));
    EXPECT_FALSE(copy->boostActive());
    EXPECT_FALSE(Runner(1)->SpeedGetter().Contains(
        SpeedMultiplierEntry::Bind<&MultiplayerSpeedMultiplier::GetSpeedMultiplier>(copy)));

    const std::vector<std::uint8_t> shortBlock(block.begin(), block.end() - 1);
    EXPECT_FALSE(copy->Deserialize(shortBlock));
    EXPECT_EQ(copy->sharedMessageId(), "smBoostabc");
}

TEST_F(SpeedMultiplierTest, ADestroyMessageDestroysTheComponent) {
    // The reference turns false once the component is destroyed, whereas the raw link pointer
    // could no longer be used to ask.
    const engine::Ref<MultiplayerSpeedMultiplier> alive(link);
    link->OnNetworkMessageReceived("", std::vector<std::uint8_t>{2});
    Quarters(1);
    EXPECT_TRUE(alive);
    link->OnNetworkMessageReceived("", std::vector<std::uint8_t>{1});
    Quarters(1);
    EXPECT_FALSE(alive);
}

struct BandCase {
    float behind;
    float factor;
};

class Rubberbanding : public RaceTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(Rubberbanding, FactorGrowsWithTheDistanceBehindTheLeader) {
    const BandCase& c = GetParam();
    GoInGame();
    Runner(0)->SetCurrentDistance(200.0f);
    Runner(1)->SetCurrentDistance(200.0f - c.behind);
    Runner(2)->SetCurrentDistance(200.0f - c.behind);
    // A frame to rank, then fixed steps that read the places.
    Steps(5);
    const auto* const own = Runner(1)->GetComponent<RubberbandingSpeedMultiplier>();
    const auto* const leader = Runner(0)->GetComponent<RubberbandingSpeedMultiplier>();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(Record(0)->playerPosition(), 0);
    EXPECT_NEAR(own->currentMultiplier(), c.factor, 1e-5f);
    EXPECT_FLOAT_EQ(leader->currentMultiplier(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Defaults, Rubberbanding,
                         ::testing::Values(BandCase{55.0f, 1.25f}, BandCase{5.0f, 1.0f}, BandCase{10.0f, 1.0f},
                                           BandCase{100.0f, 1.5f}, BandCase{150.0f, 1.5f}));

TEST_F(RaceTest, RubberbandingDoesNotChangeBeforeTheRaceIsInGame) {
    SetAllStatus(NetworkPlayerStatus::Playing);
    Record(1)->SetPlayerPosition(1);
    Runner(1)->SetCurrentDistance(-100.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(Runner(1)->GetComponent<RubberbandingSpeedMultiplier>()->currentMultiplier(), 1.0f);
}

TEST(RubberbandingSettings, EqualDistancesMakeAStepInsteadOfADivisionByZero) {
    engine::World world;
    auto* const band = world.CreateGameObject("runner")->AddComponent<RubberbandingSpeedMultiplier>();
    // Start and end distance are both 10, so the ramp has no width: 9 gives 1 and 11 gives the
    // full 2.
    band->SetSettings(2.0f, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(band->FactorBehind(9.0f), 1.0f);
    EXPECT_FLOAT_EQ(band->FactorBehind(11.0f), 2.0f);
    auto* const copy = world.CreateGameObject("other")->AddComponent<RubberbandingSpeedMultiplier>();
    band->CopyTo(*copy);
    EXPECT_FLOAT_EQ(copy->maxMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(copy->maxDistance(), 10.0f);
}

}  // namespace
