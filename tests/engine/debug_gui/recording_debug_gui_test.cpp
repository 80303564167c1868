/*
 * Records one plot inside a window and checks that the recorder hands back its values, scale,
 * height and depth, and null for an unknown label.
 */
#include "engine/debug_gui/recording_debug_gui.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecordingDebugGui, KeepsPlotsWithTheirValuesScaleAndHeight) {
    engine::RecordingDebugGui gui;
    const std::vector<float> values{0.01f, 0.02f};
    gui.BeginWindow("perf", {0.0f, 0.0f, 100.0f, 100.0f});
    gui.PlotLines("ms", values, 0.05f, 40.0f);
    gui.EndWindow();
    ASSERT_TRUE(gui.balanced());
    const engine::RecordingDebugGui::Item* const plot = gui.FindPlot("ms");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->values, values);
    EXPECT_FLOAT_EQ(plot->scaleMax, 0.05f);
    EXPECT_FLOAT_EQ(plot->rect.height, 40.0f);
    // One window is open around the plot, hence depth 1.
    EXPECT_EQ(plot->depth, 1);
    EXPECT_EQ(gui.FindPlot("other"), nullptr);
}

}  // namespace
