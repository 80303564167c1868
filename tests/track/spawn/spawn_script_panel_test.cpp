/*
 * Checks the debug panel of SpawnScript by drawing the world into a RecordingDebugGui and reading
 * back the windows, labels and font sizes it recorded. Each case starts from ScriptThatPlaced and
 * switches the panel on with SetShowDebug before it looks for the window.
 */
#include <string>
#include <vector>

#include "engine/debug_gui/recording_debug_gui.h"
#include "track/spawn/spawn_script_fixture.h"

namespace {

using Kind = engine::RecordingDebugGui::Kind;

class SpawnScriptPanel : public test::SpawnScriptTest {
protected:
    // A script that placed a street and a module whose template names carry the copy suffix.
    SpawnScript* ScriptThatPlaced() {
        // With one street and one module there is nothing for chance to decide, so the label texts
        // are known beforehand.
        MakeRegistry({.streets = {City("Avenue(Clone)")}, .obstacles = {ModuleTemplate("Barriers(Clone)", city)}});
        SpawnScript* script = Script({Element(city, 1, 1)});
        // The street has to come first: an obstacle is chosen to fit the last street, and without
        // one the answer is null.
        script->GetNextStreet();
        script->GetNextObstacle();
        world.Step();  // the panel is drawn for started components
        return script;
    }
};

TEST_F(SpawnScriptPanel, IsDrawnOnlyWhileShowDebugIsSet) {
    SpawnScript* script = ScriptThatPlaced();
    engine::RecordingDebugGui gui;
    world.DrawDebugGui(gui);
    EXPECT_EQ(gui.FindWindow("SpawnScript"), nullptr);

    script->SetShowDebug(true);
    // The first draw left no window in this recorder, so a window found now comes from the second
    // draw.
    world.DrawDebugGui(gui);
    EXPECT_NE(gui.FindWindow("SpawnScript"), nullptr);
    EXPECT_TRUE(gui.balanced());
}

TEST_F(SpawnScriptPanel, CoversTheMiddleHalfOfTheLowestFifthWithFourLabels) {
    SpawnScript* script = ScriptThatPlaced();
    script->SetShowDebug(true);
    engine::RecordingDebugGui gui(1440.0f, 2560.0f);
    world.DrawDebugGui(gui);
    const engine::RecordingDebugGui::Item* window = gui.FindWindow("SpawnScript");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->kind, Kind::BeginWindow);
    // For 1440 x 2560: x = 1440 / 4 = 360, y = 2560 x 4 / 5 = 2048, width = 1440 / 2 = 720, height
    // = 2560 / 5 = 512.
    EXPECT_EQ(window->rect, (engine::Rect{360.0f, 2048.0f, 720.0f, 512.0f}));
    // The street and module lose their copy suffix in the labels, while the script's own name
    // keeps it.
    EXPECT_EQ(gui.LabelsIn("SpawnScript"), (std::vector<std::string>{"SpawnScript: Script(Clone)", "Current Element: 0",
                                                                     "Last Street: Avenue", "Last Obst: Barriers"}));
    for (const auto& item : gui.items()) {
        if (item.kind == Kind::Label) {
            EXPECT_EQ(item.fontSize, 32) << "16 x (2560 div 1280)";
        }
    }
}

TEST_F(SpawnScriptPanel, FontSizeTakesTheIntegerQuotientOfTheScreenHeight) {
    SpawnScript* script = ScriptThatPlaced();
    script->SetShowDebug(true);
    // The fraction is dropped before multiplying by 16: 720 gives 0 x 16 = 0, 2559 still gives 1 x
    // 16 = 16, and 3840 gives 3 x 16 = 48.
    const struct {
        float height;
        int fontSize;
    } cases[] = {{720.0f, 0}, {1280.0f, 16}, {2559.0f, 16}, {3840.0f, 48}};
    for (const auto& c : cases) {
        engine::RecordingDebugGui gui(720.0f, c.height);
        world.DrawDebugGui(gui);
        // Makes sure that the loop below has labels to check.
        EXPECT_EQ(gui.LabelsIn("SpawnScript").size(), 4u);
        for (const auto& item : gui.items()) {
            if (item.kind == Kind::Label) {
                EXPECT_EQ(item.fontSize, c.fontSize) << c.height;
            }
        }
    }
}

}  // namespace
