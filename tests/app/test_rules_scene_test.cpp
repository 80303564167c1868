// The rules test scene "TestRules", opened from "Main" as `--scene TestRules` does: its rules become
// the current ones, the in-run screen comes up and the saved mode is the test mode, so a restart
// loads this scene again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "register_all_types.h"
#include "run/game_manager/game_manager.h"
#include "run/rules/game_rules.h"
#include "run/rules/test_game_rules.h"
#include "screens/support/game_start_world.h"
#include "start_up.h"

namespace {

class TestRulesScene : public test::GameStartWorld {
protected:
    TestRulesScene() { RegisterAllTypes(); }
};

TEST_F(TestRulesScene, ItsRulesAreCurrentTheInRunScreenShowsAndARestartComesBackHere) {
    Configuration::SetCurrentGameMode(GameMode::Endless);
    StartInFirstScene(m_world, std::string("TestRules"));
    ASSERT_TRUE(StepUntil([this] { return m_world.Find("Rules") != nullptr; }, 10.0)) << "the scene loads from Main";
    Steps(2);

    const engine::GameObject* const rulesObject = m_world.Find("Rules");
    ASSERT_NE(rulesObject, nullptr);
    const GameRules* const current = engine::SceneService<GameRules>::Current(m_world);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, rulesObject->GetComponent<ZK::TestGameRules>());
    EXPECT_EQ(TopScreen(), kInGameEndless);
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Test);
    const GameManager* const manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameSceneName(Configuration::currentGameMode()), "TestRules");
}

}  // namespace
