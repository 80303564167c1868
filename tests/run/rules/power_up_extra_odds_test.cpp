// The single-player rules read their extra power-up odds from their scene data.
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/resources/tree_loader.h"
#include "foundation/keys/power_up_type.h"
#include "offline_rules_fixture.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"

namespace test {
namespace {

class PowerUpExtraOdds : public OfflineRulesTest {
protected:
    // Runs once before the suite's tests: the loader finds ZK.EndlessGameRules by its name in the
    // data, so the gameplay types have to be registered before anything is built.
    static void SetUpTestSuite() { RegisterGameplayTypes(); }
};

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
    // An ASSERT because the checks below index element 0, which an empty list does not have.
    ASSERT_EQ(settings.size(), 1u);
    // The 2 in the data has to come back as Boots, so renumbering PowerUpType would change the
    // meaning of existing scene data and fail here.
    EXPECT_EQ(settings[0].powerUpType, PowerUpType::Boots);
    EXPECT_FLOAT_EQ(settings[0].probability, 3.5f);
    EXPECT_TRUE(settings[0].active);
}

}  // namespace
}  // namespace test
