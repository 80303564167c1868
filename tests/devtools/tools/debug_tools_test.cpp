/*
 * Puts the debug tools into a headless world as components, steps it at 1/60 s, and checks what
 * they draw. One GUI pass goes into a recording object instead of a screen, and the tests look up
 * windows, plots and labels in that record by name. The world and the log capture come from the
 * shared fixture, so a tool's messages can be checked next to its drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/tools/log_console.h"
#include "devtools/tools/performance_graph.h"
#include "devtools/tools/runtime_inspector.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/debug_gui/recording_debug_gui.h"
#include "devtools/utilities/utilities_world.h"

namespace {

using KxDebug::PerformanceGraph;

class DebugTools : public test::UtilitiesWorld {
protected:
    // Each call runs a new pass into a new record returned by value, so results of earlier passes
    // don't mix in. The balance check sits here so that every test that draws makes it too.
    engine::RecordingDebugGui Draw() {
        engine::RecordingDebugGui gui;
        world.DrawDebugGui(gui);
        EXPECT_TRUE(gui.balanced());
        return gui;
    }
    // With a start position of 0, rfind can match only at the front, so this is a starts-with
    // test. Leading spaces count, which the inspector test uses to check depth.
    static bool Has(const std::vector<std::string>& labels, const std::string& prefix) {
        return std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

TEST_F(DebugTools, TheGraphPlotsTheRealFrameTimesInItsCorner) {
    auto* const graph = Make("Graph").AddComponent<PerformanceGraph>();
    graph->ApplySettings({});
    Steps(5);
    // The scale is static state shared by all tests in the process; the fixture's destructor sets
    // it back to 1.
    engine::Time::SetTimeScale(0.0f);  // frozen game: the real frame times go on
    Steps(5);
    const engine::RecordingDebugGui gui = Draw();
    const engine::RecordingDebugGui::Item* const window = gui.FindWindow("Performance");
    ASSERT_NE(window, nullptr);
    // Counted back from 1280, so the window's right edge ends one margin short of it.
    EXPECT_FLOAT_EQ(window->rect.x, 1280.0f - PerformanceGraph::kWindowWidth - PerformanceGraph::kMargin);
    EXPECT_FLOAT_EQ(window->rect.y, PerformanceGraph::kMargin);
    const engine::RecordingDebugGui::Item* const plot = gui.FindPlot("ms");
    ASSERT_NE(plot, nullptr);
    // Five running and five frozen frames give ten values. Scaled times would have shown 0 for the
    // last five instead of 1/60.
    ASSERT_EQ(plot->values.size(), 10u);
    for (const float time : plot->values) EXPECT_NEAR(time, 1.0f / 60.0f, 1e-4f);
    const std::vector<std::string> labels = gui.LabelsIn("Performance");
    EXPECT_TRUE(Has(labels, "FPS 60.0"));
    EXPECT_TRUE(Has(labels, "Audio: "));
    EXPECT_TRUE(Has(labels, "RAM "));
    // The advanced module, bottom left by default.
    const engine::RecordingDebugGui::Item* const advanced = gui.FindWindow("Advanced");
    ASSERT_NE(advanced, nullptr);
    EXPECT_FLOAT_EQ(advanced->rect.x, PerformanceGraph::kMargin);
    EXPECT_GT(advanced->rect.y, 360.0f);
}

TEST_F(DebugTools, TheGraphsLevelsAndCornersShapeWhatItDraws) {
    auto* const graph = Make("Graph").AddComponent<PerformanceGraph>();
    Steps(2);
    // Frame rate as text only, audio off, memory basic; the advanced module off.
    graph->ApplySettings({3, 1, 4, 2, 0, 4});
    engine::RecordingDebugGui gui = Draw();
    ASSERT_NE(gui.FindWindow("Performance"), nullptr);
    // Position 3 puts the window on the left, where x is just the margin.
    EXPECT_FLOAT_EQ(gui.FindWindow("Performance")->rect.x, PerformanceGraph::kMargin);
    EXPECT_EQ(gui.FindPlot("ms"), nullptr);
    EXPECT_EQ(gui.FindWindow("Advanced"), nullptr);
    const std::vector<std::string> labels = gui.LabelsIn("Performance");
    EXPECT_TRUE(Has(labels, "FPS "));
    EXPECT_TRUE(Has(labels, "frame "));
    EXPECT_FALSE(Has(labels, "Audio"));
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const std::string& l) { return l.rfind("RAM", 0) == 0; }), 1);

    // Every module off: nothing at all.
    graph->ApplySettings({0, 4, 4, 4, 3, 4});
    // The new record replaces the old one. Level 4 switches off each of the four modules, and then
    // not even an empty window may be drawn.
    gui = Draw();
    EXPECT_TRUE(gui.items().empty());
}

TEST_F(DebugTools, SettingsOutsideTheirScalesAreLoggedAndTheModuleKeepsItsLevel) {
    auto* const graph = Make("Graph").AddComponent<PerformanceGraph>();
    graph->ApplySettings({1, 2, 0, 0, 3, 0});
    graph->ApplySettings({7, -1, 0, 5, 3, 0});
    // Each value is judged on its own: 7, -1 and 5 are turned down, so their slots keep 1, 2 and 0
    // from the first call.
    EXPECT_EQ(graph->settings(), (PerformanceGraph::Settings{1, 2, 0, 0, 3, 0}));
    EXPECT_TRUE(log.Contains("graph position 7 is outside its scale"));
    EXPECT_TRUE(log.Contains("memory module 5 is outside its scale"));
}

TEST_F(DebugTools, TheConsoleShowsTheLatestLogLinesWithTheirLevel) {
    Make("Console").AddComponent<KxDebug::LogConsole>();
    Steps(1);
    engine::Log::Info("console line one");
    engine::Log::Warning("console line two");
    const std::vector<std::string> labels = Draw().LabelsIn("Console");
    ASSERT_GE(labels.size(), 2u);
    // Checked from the end, since other lines may have been logged before these two. An info line
    // carries no tag; a warning does.
    EXPECT_EQ(labels[labels.size() - 2], "console line one");
    EXPECT_EQ(labels.back(), "[warning] console line two");
}

TEST_F(DebugTools, TheInspectorListsTheLoadedObjectsWithTheirComponents) {
    engine::GameObject& parent = Make("Parent");
    engine::GameObject& child = Make("Child");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<PerformanceGraph>();
    engine::GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    Make("Inspector").AddComponent<KxDebug::RuntimeInspector>();
    Steps(1);
    const std::vector<std::string> labels = Draw().LabelsIn("Inspector");
    EXPECT_TRUE(Has(labels, "Scene "));
    EXPECT_TRUE(Has(labels, "  Parent"));
    // Two more spaces for each level: the root object has two, its child four. The component
    // follows in brackets under its registered name.
    EXPECT_TRUE(Has(labels, "    Child [KxDebug.PerformanceGraph]"));
    EXPECT_FALSE(Has(labels, "  Hidden"));
}

}  // namespace
