// A new player's first run in the window, played by the stand-in tutorial player: when the movement
// tutorial is saved the streets ahead hold no obstacles, and the obstacles come after it.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "testing/demo/tutorial_player.h"
#include "track/obstacles/obstacle_module.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

class TutorialStreetsWindow : public GameWindowTest {
protected:
    TutorialStreetsWindow() { m_tutorialDone = false; }

    // Obstacle modules on the streets ahead of the runner, up to `within` units ahead.
    int ModulesAhead(const ZorvikCharacter& runner, const float within = 1e6f) const {
        std::vector<ObstacleModule*> modules;
        world->FindObjectsOfType(modules);
        int ahead = 0;
        for (const ObstacleModule* module : modules) {
            const float gap = module->transform().position().z - runner.transform().position().z;
            ahead += gap > 0.0f && gap < within ? 1 : 0;
        }
        return ahead;
    }
};

TEST_F(TutorialStreetsWindow, TheStreetsAfterTheBoardLessonHoldNoObstaclesUntilTheTutorialIsSaved) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    engine::GameObject* const player = world->CreateGameObject("TutorialPlayer");
    world->DontDestroyOnLoad(*player);
    player->AddComponent<demo::TutorialPlayer>();
    const auto saved = [] {
        return Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial);
    };
    ASSERT_TRUE(StepsUntil(saved, 120.0)) << "the stand-in player finishes the tutorial";
    const GameRules* const rules = GameRules::current();
    ASSERT_NE(rules, nullptr);
    const ZorvikCharacter* const runner = rules->character();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(ModulesAhead(*runner), 0) << "no obstacle ahead while the lesson lasted";
    Frames(20);
    Shot("tutorial_saved_streets_ahead");

    ASSERT_TRUE(StepsUntil([&] { return ModulesAhead(*runner, 30.0f) > 0; }, 20.0)) << "obstacles after the tutorial";
    Frames(20);
    Shot("tutorial_saved_first_obstacles");
}

}  // namespace
