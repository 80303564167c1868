// The single-player rules' extra power-up odds: power-up spots of the run add them to their own
// odds, and the rules read them from their scene data.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/json.h"
#include "engine/resources/tree_loader.h"
#include "foundation/keys/power_up_type.h"
#include "offline_rules_fixture.h"
#include "run/pickups/power_up.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "track/chance/power_up_probability.h"
#include "track/chance/power_up_spawn_point.h"

namespace test {
namespace {

PowerUpProbability Odds(std::initializer_list<PowerUpProbability::PowerUpSetting> settings) {
    PowerUpProbability odds;
    for (const auto& setting : settings) odds.probabitySetting().push_back(setting);
    return odds;
}

class PowerUpExtraOdds : public OfflineRulesTest {
protected:
    // The pickup templates of the registry carry gameplay components.
    static void SetUpTestSuite() { RegisterGameplayTypes(); }

    // The kinds that `count` spots with the magnet and the boots at weight 1 each place.
    std::map<PowerUpType, int> Spots(int count) {
        std::vector<PowerUpSpawnPoint*> spots;
        for (int i = 0; i < count; ++i) {
            auto* spot = world.CreateGameObject("Spot")->AddComponent<PowerUpSpawnPoint>();
            spot->powerUpProbability() = Odds({{PowerUpType::Magnet, 1.0f, true}, {PowerUpType::Boots, 1.0f, true}});
            spots.push_back(spot);
        }
        Steps(1);
        std::map<PowerUpType, int> placed;
        for (const PowerUpSpawnPoint* spot : spots) {
            const PowerUp* pickup = spot->gameObject().GetComponentInChildren<PowerUp>();
            if (pickup) ++placed[pickup->powerUpType()];
        }
        return placed;
    }
};

TEST_F(PowerUpExtraOdds, SpotsAddTheRulesExtraOddsOfKindsActiveOnBoth) {
    JournalOfflineRules& rules = MakeRules();
    // The boots gain a large weight; the jetpack is not on the spots and is never added.
    rules.SetPowerUpChanceExtra(
        Odds({{PowerUpType::Boots, 200.0f, true}, {PowerUpType::Jetpack, 1000.0f, true}, {PowerUpType::Magnet, 50.0f, false}}));
    const std::map<PowerUpType, int> placed = Spots(40);
    EXPECT_GE(placed.count(PowerUpType::Boots) ? placed.at(PowerUpType::Boots) : 0, 38);
    EXPECT_EQ(placed.count(PowerUpType::Jetpack), 0u);
}

TEST_F(PowerUpExtraOdds, WithoutExtraOddsSpotsDrawFromTheirOwn) {
    MakeRules();
    const std::map<PowerUpType, int> placed = Spots(40);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_GT(placed.at(PowerUpType::Magnet), 8);
    EXPECT_GT(placed.at(PowerUpType::Boots), 8);
}

TEST_F(PowerUpExtraOdds, TheRulesReadTheirExtraOddsFromSceneData) {
    engine::TreeLoader loader(world, world.resources(), "Scenes/Odds built in code");
    engine::GameObject* built = loader.BuildRoot(engine::Json::parse(R"({"name": "Rules", "components": [
        {"type": "ZK.EndlessGameRules", "fields": {"m_powerUpChanceExtra": {"m_ProbabitySetting": [
            {"powerUpType": 2, "probability": 3.5, "active": true}]}}}]})"));
    ASSERT_TRUE(loader.Finish());
    ASSERT_NE(built, nullptr);
    const auto* rules = built->GetComponent<ZK::EndlessGameRules>();
    ASSERT_NE(rules, nullptr);
    const auto& settings = rules->GetPowerUpChanceExtra().probabitySetting();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].powerUpType, PowerUpType::Boots);
    EXPECT_FLOAT_EQ(settings[0].probability, 3.5f);
    EXPECT_TRUE(settings[0].active);
}

}  // namespace
}  // namespace test
