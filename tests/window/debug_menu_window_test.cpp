#include <SDL.h>

#include <string>

#include "devtools/debug_menu/debug_manager.h"
#include "devtools/register_types.h"
#include "devtools/tools/performance_graph.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/mesh_text.h"
#include "screen_root.h"
#include "services/register_types.h"
#include "window_fixture.h"

namespace {

using KxDebug::DebugManager;
using windowtest::ScreenWindowTest;

// The game from its first scene in the window: the debug menu that scene "Main" places, opened
// by its button, switched with mouse clicks and closed with its key.
class DebugMenuWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterServicesTypes();
        RegisterDevtoolsTypes();
    }

    void Click(const int x, const int y) {
        PushMouse(SDL_MOUSEMOTION, x, y);
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(2);
    }
    void Key(const SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            PushKey(type, key);
            Frames(1);
        }
        Frames(1);
    }
    std::string Label(const DebugManager& menu, const std::string& button) const {
        const engine::Transform* const label = menu.transform().Find("MenuContent/ButtonContent/" + button + "/Label");
        return label ? label->gameObject().GetComponent<engine::ui::MeshText>()->text : std::string("(none)");
    }
};

TEST_F(DebugMenuWindow, TheMenuButtonFreezesTheGameAndTheToolsAppearOnceTheMenuKeyClosesIt) {
    world->LoadScene("Launcher");
    for (int frame = 0; frame < 400 && !DebugManager::debugManager(); ++frame) Frames(1);
    DebugManager* const menu = DebugManager::debugManager();
    ASSERT_NE(menu, nullptr);
    Frames(10);
    ASSERT_FALSE(menu->isVisibleMenu());

    // The DEBUG button on the left edge, below the screens' back buttons and clear of the top
    // rows of tabs and counters.
    Click(50, 200);
    ASSERT_TRUE(menu->isVisibleMenu());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Logs and Inspector, the second and third buttons of the menu's grid.
    Click(422, 112);
    Click(614, 112);
    EXPECT_EQ(Label(*menu, "Logs"), "Logs\n(on)");
    EXPECT_EQ(Label(*menu, "Inspector"), "Inspector\n(on)");
    EXPECT_EQ(menu->logInstance(), nullptr);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("debug_menu")));

    // FPS opens the graph's settings: its switch on, then Close.
    Click(230, 112);
    Click(720, 180);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("debug_menu_fps_settings")));
    Click(640, 580);
    EXPECT_EQ(Label(*menu, "FPS"), "FPS\n(on)");
    EXPECT_EQ(menu->fpsInstance(), nullptr);

    Key(SDLK_TAB);
    ASSERT_FALSE(menu->isVisibleMenu());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(30);
    ASSERT_NE(menu->fpsInstance(), nullptr);
    ASSERT_NE(menu->logInstance(), nullptr);
    ASSERT_NE(menu->inspectorInstance(), nullptr);
    const auto* const graph = menu->fpsInstance()->GetComponent<KxDebug::PerformanceGraph>();
    ASSERT_TRUE(graph->settingsApplied());
    EXPECT_GE(graph->frameTimes().size(), 20u);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("debug_tools")));
}

}  // namespace
