/*
 * Drives the debug menu made from its real template and checks how its open state, the stored
 * switches and the tool objects depend on one another. Opening stops time and removes the graph
 * and the inspector; closing sets time running and makes whatever tools are switched on. Switches
 * live in the platform preferences under integer keys, which the tests write before making a menu
 * or read back after a change. Several checks run directly after a call and others after Steps(),
 * which separates what happens at once from what needs a frame.
 */
#include "devtools/debug_menu/debug_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "devtools/debug_menu/debug_menu_world.h"
#include "devtools/tools/log_console.h"
#include "devtools/tools/performance_graph.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/debug_gui/recording_debug_gui.h"
#include "engine/input/input.h"
#include "engine/ui/mesh_text.h"

namespace {

using KxDebug::DebugManager;

// Adds two ways of seeing the menu from outside: the text on a button, and whether the console's
// window is really drawn.
class DebugManagerTest : public test::DebugMenuWorld {
protected:
    // A missing label is reported without ending the test, and the empty string returned then
    // fails the caller's comparison instead of a null pointer being followed.
    std::string Label(DebugManager& menu, const std::string& button) const {
        const engine::Transform* const label = menu.transform().Find("MenuContent/ButtonContent/" + button + "/Label");
        EXPECT_NE(label, nullptr) << button;
        return label ? label->gameObject().GetComponent<engine::ui::MeshText>()->text : std::string();
    }
    // Draws into a recorder without stepping the world, so the answer shows the present state of
    // the objects. This tells a console that exists under a hidden panel from one that is visible.
    bool ConsoleDrawn() {
        engine::RecordingDebugGui gui;
        world.DrawDebugGui(gui);
        return gui.FindWindow("Console") != nullptr;
    }
};

// The scale is set to 0.5 beforehand so that the 1 read afterwards must come from the menu's own
// start. Child 11 is the last of the 3 + 9 buttons, so its scale is that of a button moved in from
// the extension.
TEST_F(DebugManagerTest, StartsClosedWithTheExtensionsButtonsInTheMenuAndTheGameRunning) {
    engine::Time::SetTimeScale(0.5f);
    DebugManager& menu = *MakeMenu();
    EXPECT_FALSE(menu.isVisibleMenu());
    EXPECT_FALSE(menu.menuContent()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(DebugManager::debugManager(), &menu);
    EXPECT_EQ(menu.fpsInstance(), nullptr);
    EXPECT_EQ(menu.logInstance(), nullptr);
    EXPECT_EQ(menu.inspectorInstance(), nullptr);
    // The three tool buttons, then the extension's nine, each at scale one; the extension itself
    // sits in the menu's extra-settings place with its buttons gone from it.
    const engine::Transform* const buttons = menu.transform().Find("MenuContent/ButtonContent");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->childCount(), 12);
    EXPECT_NE(buttons->Find("CrashTest"), nullptr);
    EXPECT_EQ(buttons->GetChild(11)->localScale(), glm::vec3(1.0f));
    ASSERT_NE(menu.extensionInstance(), nullptr);
    EXPECT_EQ(menu.extensionInstance()->transform().parent(), menu.transform().Find("PanelExtraSettings"));
    EXPECT_EQ(menu.extensionInstance()->transform().Find("Buttons")->childCount(), 0);
}

// The earlier scale is not remembered: 0.25 becomes 0 on opening and 1 on closing, and a game
// already stopped at 0 runs again afterwards.
TEST_F(DebugManagerTest, OpeningFreezesTheGameAndClosingSetsTheScaleToOneWhateverItWasBefore) {
    DebugManager& menu = *MakeMenu();
    for (const float before : {1.0f, 0.0f, 0.25f, 2.0f}) {
        engine::Time::SetTimeScale(before);
        menu.ChangeShowButtonState();
        EXPECT_TRUE(menu.isVisibleMenu()) << before;
        EXPECT_TRUE(menu.menuContent()->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << before;
        Steps(2);
        menu.ChangeShowButtonState();
        EXPECT_FALSE(menu.isVisibleMenu());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << before;
    }
}

TEST_F(DebugManagerTest, TheMenuKeyOpensAndClosesTheMenu) {
    DebugManager& menu = *MakeMenu();
    // Press and release are both given before a frame runs. The pair must count as one change,
    // since reacting to both would leave the menu as it was.
    world.input().SetKey(engine::KeyCode::Tab, true);
    world.input().SetKey(engine::KeyCode::Tab, false);
    Steps(3);
    EXPECT_TRUE(menu.isVisibleMenu());
    world.input().SetKey(engine::KeyCode::Tab, true);
    world.input().SetKey(engine::KeyCode::Tab, false);
    Steps(3);
    EXPECT_FALSE(menu.isVisibleMenu());
}

// A stored value is compared with one, not tested for being nonzero, so 2 and -1 read as off just
// like 0.
TEST_F(DebugManagerTest, ASwitchIsOnOnlyWhenItsKeyHoldsOne) {
    struct Case {
        int stored;
        const char* label;
        bool graph;
    };
    for (const Case c : {Case{0, "FPS\n(off)", false}, Case{1, "FPS\n(on)", true}, Case{2, "FPS\n(off)", false},
                         Case{-1, "FPS\n(off)", false}}) {
        Prefs().SetInt("fps_actived", c.stored);
        DebugManager& menu = *MakeMenu();
        EXPECT_EQ(menu.fpsInstance() != nullptr, c.graph) << c.stored;
        menu.ChangeButtonContenState(true);
        EXPECT_EQ(Label(menu, "FPS"), c.label);
        EXPECT_EQ(Label(menu, "Logs"), "Logs\n(off)");
        EXPECT_EQ(Label(menu, "Inspector"), "Inspector\n(off)");
        // A second menu removes itself while the first one lives, so each case's menu has to be
        // gone before the next MakeMenu(). The step gives the delayed destruction time to happen.
        world.Destroy(&menu.gameObject());
        Steps(1);
    }
}

// Changing a switch writes the key and the label at once, but the console object is made or
// removed when the menu closes. The fallback given to GetInt() is the opposite of the expected
// value, so a key that was not written fails the check.
TEST_F(DebugManagerTest, TheConsoleTurnedOnInTheMenuAppearsOnlyOnceTheMenuCloses) {
    DebugManager& menu = *MakeMenu();
    menu.ChangeShowButtonState();
    menu.ChangeLogState();
    EXPECT_EQ(Prefs().GetInt("log_actived", 0), 1);
    EXPECT_EQ(Label(menu, "Logs"), "Logs\n(on)");
    // Two frames with the menu open show that the console is really held back, not merely a frame
    // late.
    Steps(2);
    EXPECT_EQ(menu.logInstance(), nullptr);
    EXPECT_FALSE(ConsoleDrawn());

    menu.ChangeShowButtonState();
    ASSERT_NE(menu.logInstance(), nullptr);
    EXPECT_EQ(menu.logInstance()->transform().parent(), menu.transform().Find("PanelExtension"));
    Steps(1);
    EXPECT_TRUE(ConsoleDrawn());

    // Open again: the console stays, hidden with the tools' panel; off again, it goes on close.
    menu.ChangeShowButtonState();
    EXPECT_NE(menu.logInstance(), nullptr);
    EXPECT_FALSE(ConsoleDrawn());
    menu.ChangeLogState();
    EXPECT_EQ(Prefs().GetInt("log_actived", 1), 0);
    menu.ChangeShowButtonState();
    EXPECT_EQ(menu.logInstance(), nullptr);
}

// The console is compared by address: the same object lasts through opening and closing, which the
// graph and the inspector do not.
TEST_F(DebugManagerTest, OpeningDestroysTheGraphAndTheInspectorAndClosingMakesThemAgain) {
    Prefs().SetInt("fps_actived", 1);
    Prefs().SetInt("log_actived", 1);
    Prefs().SetInt("inspector_actived", 1);
    DebugManager& menu = *MakeMenu();
    ASSERT_NE(menu.fpsInstance(), nullptr);
    ASSERT_NE(menu.inspectorInstance(), nullptr);
    const engine::GameObject* const console = menu.logInstance();
    ASSERT_NE(console, nullptr);

    menu.ChangeShowButtonState();
    EXPECT_EQ(menu.fpsInstance(), nullptr);
    EXPECT_EQ(menu.inspectorInstance(), nullptr);
    EXPECT_EQ(menu.logInstance(), console);
    // Closed in the same frame: the tools are made anew, not lost with the old ones.
    menu.ChangeShowButtonState();
    // Lets the destruction of the old tools finish; what is found afterwards can be nothing but
    // the new ones.
    Steps(1);
    EXPECT_NE(menu.fpsInstance(), nullptr);
    EXPECT_NE(menu.inspectorInstance(), nullptr);
    EXPECT_EQ(menu.logInstance(), console);
}

// The settings are listed as graph position, fps, audio and ram modules, then advanced position
// and advanced module. With no keys stored they are all 0 except the advanced position, which is
// 3.
TEST_F(DebugManagerTest, TheGraphTakesItsSixSettingsOneFrameAfterItIsMade) {
    Prefs().SetInt("fps_actived", 1);
    DebugManager& menu = *MakeMenu();
    const auto* const graph = menu.fpsInstance()->GetComponent<KxDebug::PerformanceGraph>();
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->settingsApplied());
    Steps(1);
    ASSERT_TRUE(graph->settingsApplied());
    EXPECT_EQ(graph->settings(), (KxDebug::PerformanceGraph::Settings{0, 0, 0, 0, 3, 0}));

    Prefs().SetInt("fps_graph_position", 2);
    Prefs().SetInt("fps_fps_module", 1);
    Prefs().SetInt("fps_audio_module", 4);
    Prefs().SetInt("fps_ram_module", 3);
    Prefs().SetInt("fps_advanced_position", 1);
    Prefs().SetInt("fps_advanced_module", 2);
    // Opening and closing replaces the graph, and the new one reads the changed keys. The graph
    // pointer taken earlier must not be used after this.
    menu.ChangeShowButtonState();
    menu.ChangeShowButtonState();
    Steps(2);
    const auto* const remade = menu.fpsInstance()->GetComponent<KxDebug::PerformanceGraph>();
    EXPECT_EQ(remade->settings(), (KxDebug::PerformanceGraph::Settings{2, 1, 4, 3, 1, 2}));
}

// MakeMenu() returns null for the second menu because its reference no longer finds the component
// after one step. The static pointer must go on naming the first one, also after a scene load that
// would normally clear the scene's objects.
TEST_F(DebugManagerTest, TheFirstMenuSurvivesSceneLoadsAndALaterOneRemovesItself) {
    DebugManager& first = *MakeMenu();
    EXPECT_EQ(MakeMenu(), nullptr);
    EXPECT_EQ(DebugManager::debugManager(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<DebugManager>().size(), 1u);
    world.LoadScene("RunnerStreet3Lanes");
    Steps(3);
    EXPECT_EQ(DebugManager::debugManager(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<DebugManager>().size(), 1u);
}

}  // namespace
