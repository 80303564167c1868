/*
 * Tests two weighted pickers, one that draws a power-up kind from a list of settings and one that
 * draws a game object from a list of elements, along with the rule that merges extra odds into a
 * spot's own. Draws come from a world seeded in the fixture, and the shares are compared with a
 * tolerance where both outcomes are possible and exactly where one is certain. The edge cases are
 * empty lists, zero or negative weights, inactive settings and indices outside the list.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "track/chance/power_up_probability.h"
#include "track/chance/power_up_spawn_point.h"
#include "track/chance/random_game_object_getter.h"

namespace {

using Setting = PowerUpProbability::PowerUpSetting;

// Each setting is written as type, probability and active flag, in that order.
PowerUpProbability Odds(std::vector<Setting> settings) {
    PowerUpProbability odds;
    odds.probabitySetting() = std::move(settings);
    return odds;
}

// How often each kind comes out of n draws.
std::map<PowerUpType, int> Draws(const PowerUpProbability& odds, int n) {
    // A kind gets an entry when it is first drawn. One that never came up is absent, so tests ask
    // count() for it, while at() would throw.
    std::map<PowerUpType, int> counts;
    for (int i = 0; i < n; ++i) ++counts[odds.GetPowerUpType()];
    return counts;
}

class WeightedPickersTest : public ::testing::Test {
protected:
    WeightedPickersTest() { world.random().InitState(11); }
    engine::World world;
};

TEST_F(WeightedPickersTest, APowerUpIsDrawnByWeightAmongTheActiveSettingsOnly) {
    // The active weights sum to 3 + 1 = 4, giving shares of 0.75 and 0.25. Counting the inactive
    // Jetpack would give it 50 of 54 draws, so a missed filter shows at once.
    const PowerUpProbability odds = Odds({{PowerUpType::Magnet, 3.0f, true},
                                          {PowerUpType::Jetpack, 50.0f, false},
                                          {PowerUpType::Boots, 1.0f, true}});
    const std::map<PowerUpType, int> counts = Draws(odds, 4000);
    EXPECT_EQ(counts.count(PowerUpType::Jetpack), 0u);
    EXPECT_NEAR(counts.at(PowerUpType::Magnet) / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(counts.at(PowerUpType::Boots) / 4000.0, 0.25, 0.03);
}

TEST_F(WeightedPickersTest, WithoutAnActiveSettingTheSpotYieldsADistanceMultiplier) {
    for (const PowerUpProbability& odds :
         {Odds({}), Odds({{PowerUpType::Magnet, 1.0f, false}, {PowerUpType::Board, 5.0f, false}})}) {
        // Comparing the whole map also proves that no other kind turned up among the 50 draws.
        EXPECT_EQ(Draws(odds, 50), (std::map<PowerUpType, int>{{PowerUpType::DistanceMultiplier, 50}}));
    }
}

TEST_F(WeightedPickersTest, AddingASettingKeepsTheFirstOneOfItsType) {
    PowerUpProbability odds;
    EXPECT_FALSE(odds.HasElements());
    // The first call creates the Magnet entry, active with 2. The next two name the same type with
    // other values and must change neither its flag nor its weight.
    odds.SetActiveSpawnPowerUp(PowerUpType::Magnet, true, 2.0f);
    odds.SetActiveSpawnPowerUp(PowerUpType::Magnet, false, 9.0f);
    odds.Add(PowerUpType::Magnet, 7.0f);
    odds.Add(PowerUpType::Boots, 4.0f);
    ASSERT_EQ(odds.probabitySetting().size(), 2u);
    EXPECT_TRUE(odds.HasElements());
    EXPECT_TRUE(odds.probabitySetting()[0].active);
    EXPECT_EQ(odds.probabitySetting()[0].probability, 2.0f);
    // Boots was new to the list and came in through Add, which keeps the given weight but leaves
    // the setting inactive.
    EXPECT_FALSE(odds.probabitySetting()[1].active);
    EXPECT_EQ(odds.probabitySetting()[1].probability, 4.0f);
}

TEST_F(WeightedPickersTest, ExtraOddsRaiseOnlyTypesActiveOnTheSpotAndInTheExtraList) {
    PowerUpProbability own = Odds({{PowerUpType::Magnet, 1.0f, true},
                                   {PowerUpType::Boots, 1.0f, false},
                                   {PowerUpType::Jetpack, 1.0f, true}});
    // Magnet is active on both sides and listed twice here, so it grows to 1 + 2 + 0.5 = 3.5.
    // Boots is inactive on the spot and Jetpack inactive here, so both stay at 1. Board has no
    // entry on the spot to raise.
    const PowerUpProbability extra = Odds({{PowerUpType::Magnet, 2.0f, true},
                                           {PowerUpType::Boots, 5.0f, true},
                                           {PowerUpType::Jetpack, 5.0f, false},
                                           {PowerUpType::Board, 9.0f, true},
                                           {PowerUpType::Magnet, 0.5f, true}});
    PowerUpSpawnPoint::SetExtra(own, extra);
    const std::array<float, 3> weights = {own.probabitySetting()[0].probability, own.probabitySetting()[1].probability,
                                          own.probabitySetting()[2].probability};
    EXPECT_EQ(weights, (std::array<float, 3>{3.5f, 1.0f, 1.0f}));
    EXPECT_EQ(own.probabitySetting().size(), 3u) << "a type only in the extra list is not added";
}

TEST_F(WeightedPickersTest, TheObjectGetterHonoursTheGlobalChanceAndTheClampedWeights) {
    engine::GameObject* a = world.CreateTemplateObject("A");
    engine::GameObject* b = world.CreateTemplateObject("B");
    // Weights are clamped to 0..1 before the draw: 4 against 1 becomes 1 against 1, and -3 becomes
    // 0. Two zero weights give the first element. A global chance of 0.5 lets half the draws yield
    // nothing, which leaves 0.25 for each of two equal elements.
    const struct {
        float global;
        float chanceA, chanceB;
        double shareA, shareB;  // of 2000 draws
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.5, 0.5},  {1.0f, 0.25f, 0.75f, 0.25, 0.75}, {1.0f, 4.0f, 1.0f, 0.5, 0.5},
        {1.0f, -3.0f, 1.0f, 0.0, 1.0}, {1.0f, 0.0f, 0.0f, 1.0, 0.0},     {0.5f, 1.0f, 1.0f, 0.25, 0.25},
        {0.0f, 1.0f, 1.0f, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        // A new getter for each row keeps anything prepared for the previous weights out of the
        // next one.
        Chance::RandomGameObjectGetter getter;
        getter.m_globalChance = c.global;
        getter.elements() = {{a, c.chanceA}, {b, c.chanceB}};
        int countA = 0;
        int countB = 0;
        for (int i = 0; i < 2000; ++i) {
            const engine::GameObject* drawn = getter.GetElement();
            // A null draw matches neither object and so lowers both shares, which is how the rows
            // with a global chance below 1 are measured.
            countA += drawn == a;
            countB += drawn == b;
        }
        EXPECT_NEAR(countA / 2000.0, c.shareA, 0.04) << c.global << " " << c.chanceA << " " << c.chanceB;
        EXPECT_NEAR(countB / 2000.0, c.shareB, 0.04) << c.global << " " << c.chanceA << " " << c.chanceB;
    }
}

TEST_F(WeightedPickersTest, TheObjectGetterAnswersNoneOutsideItsListAndRebuildsAfterARemoval) {
    engine::GameObject* a = world.CreateTemplateObject("A");
    engine::GameObject* b = world.CreateTemplateObject("B");
    Chance::RandomGameObjectGetter getter;
    // An empty list is reported as null by the object getters and as -1 by the index getter.
    EXPECT_EQ(getter.GetElement(), nullptr);
    EXPECT_EQ(getter.GetElementIndex(), -1);
    EXPECT_EQ(getter.GetElement(0), nullptr);
    getter.elements() = {{a, 0.0f}, {b, 1.0f}};
    EXPECT_EQ(getter.GetElement(1), b);
    EXPECT_EQ(getter.GetElement(2), nullptr) << "index equal to the count";
    EXPECT_EQ(getter.GetElement(-1), nullptr);
    // These draws also make the getter work with two elements before one is removed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(getter.GetElementIndex(), 1);
    // A failed removal must leave the list alone, since the call for index 1 below still has to
    // find B.
    EXPECT_FALSE(getter.RemoveElement(2));
    EXPECT_FALSE(getter.RemoveElement(-1));
    EXPECT_TRUE(getter.RemoveElement(1));
    // Only A with weight 0 is left. Odds kept from before the removal would still point at index
    // 1, which no longer exists.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(getter.GetElement(), a) << "weights 0: the first element";
}

TEST_F(WeightedPickersTest, TheWeightedChoiceAloneIgnoresTheGlobalChanceAndFailsOnlyForAnEmptyList) {
    engine::GameObject* a = world.CreateTemplateObject("A");
    engine::GameObject* b = world.CreateTemplateObject("B");
    Chance::RandomGameObjectGetter getter;
    EXPECT_EQ(getter.GetWeightedElementIndex(), -1);
    // With a global chance of 0 the full draw always answers -1. The weighted choice skips that
    // gate and keeps finding B, the one element with weight.
    getter.m_globalChance = 0.0f;
    getter.elements() = {{a, 0.0f}, {b, 1.0f}};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(getter.GetElementIndex(), -1);
        EXPECT_EQ(getter.GetWeightedElementIndex(), 1);
    }
}

}  // namespace
