#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using UI::ConstGUI;
using windowtest::ScreenWindowTest;

// Scene "Home" behind the game's screen manager: the main menu, and the loading screen with its
// two running silhouettes while a long load runs.
class MenuScreensWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        StartScreens();
        world->LoadScene("Home");
        Frames(3);
    }

    static int Near(const engine::RgbaImage& image, glm::ivec2 from, glm::ivec2 to, glm::ivec3 colour, int tolerance) {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const glm::ivec3 d = Pixel(image, {x, y}) - colour;
                if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) <= tolerance) ++count;
            }
        }
        return count;
    }
};

TEST_F(MenuScreensWindow, TheMainMenuShowsItsModeAndStoreButtonsOverTheHomeStreet) {
    manager->ReplaceUI(ConstGUI::mainMenu);
    Frames(40);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("main_menu")));
    // The orange play button in the middle, the yellow store buttons along the bottom.
    EXPECT_GT(Near(frame, {560, 280}, {720, 360}, {250, 140, 31}, 40), 4000);
    EXPECT_GT(Near(frame, {100, 640}, {1180, 700}, {255, 204, 38}, 40), 8000);
}

TEST_F(MenuScreensWindow, TheMainMenuShowsOnePromotionalPanelBesideItsStoreButtons) {
    manager->ReplaceUI(ConstGUI::mainMenu);
    Frames(90);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("main_menu_promotions")));
    // A new player sees the purple free-outfit panel under the race button and the side buttons
    // under the missions button, the blue gems button among them.
    EXPECT_GT(Near(frame, {940, 395}, {1240, 600}, {140, 64, 191}, 40), 20000);
    EXPECT_GT(Near(frame, {215, 505}, {375, 555}, {51, 153, 242}, 40), 3000);
}

TEST_F(MenuScreensWindow, TheLoadingScreenShowsTheRunnerAndTheMonkeyAsFlatSilhouettes) {
    world->SetSceneLoadFrames(600);
    manager->ShowGUIIndependent(ConstGUI::loadingIngame, nullptr,
                                UI::MakeExtras(UI::ExtraPairs{"sceneName", std::string("Home")}));
    Frames(30);
    ASSERT_TRUE(ZK::UI::GUILoadingIngame::LoadingActive());
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("loading_screen")));
    // The rig camera's backdrop fills the screen; the two figures are dark against it.
    EXPECT_GT(Near(frame, {0, 0}, {1280, 560}, {41, 77, 140}, 30), 200000);
    EXPECT_GT(Near(frame, {0, 0}, {1280, 580}, {10, 13, 31}, 60), 3000);
}

}  // namespace
