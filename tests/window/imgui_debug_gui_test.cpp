/*
 * Drives the ImGui-backed debug GUI through whole frames and reads the outcome from ImGui's own
 * window records and draw data, with no window or GPU involved. The fixture has already begun a
 * frame when a test body starts, so a test issues its GUI calls, ends the frame with Render and
 * only then looks at the results.
 */
#include "engine/backend/window/imgui_debug_gui.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace {

// An ImGui context without a renderer: frames are built and rendered to draw data only.
class ImGuiDebugGuiTest : public ::testing::Test {
protected:
    ImGuiDebugGuiTest() : context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without an ini file, ImGui neither restores nor saves window positions, so an earlier
        // run can't shift the rectangles checked here.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1024.0f, 768.0f);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which NewFrame needs when no renderer
        // backend has done it. The pixels themselves go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        ImGui::NewFrame();
    }
    ~ImGuiDebugGuiTest() override { ImGui::DestroyContext(context); }

    ImGuiContext* context;
    engine::ImGuiDebugGui gui;
};

TEST_F(ImGuiDebugGuiTest, WindowsAreasScrollViewsAndLabelsBecomeImGuiWindows) {
    EXPECT_FLOAT_EQ(gui.screenWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(gui.screenHeight(), 768.0f);
    gui.BeginWindow("net_stats", {2.0f, 2.0f, 200.0f, 200.0f});
    gui.BeginScrollView();
    gui.Label("port=7777");
    gui.Label("big", 32);
    gui.EndScrollView();
    gui.EndWindow();
    gui.BeginArea({300.0f, 10.0f, 100.0f, 40.0f});
    gui.Label("in an area");
    gui.EndArea();
    ImGui::Render();

    const ImGuiWindow* window = ImGui::FindWindowByName("net_stats");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Pos.x, 2.0f);
    EXPECT_EQ(window->Size.x, 200.0f);
    // The scroll view is the one child window; the area begins after EndWindow and so isn't
    // counted here.
    EXPECT_EQ(window->DC.ChildWindows.Size, 1);
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
}

TEST_F(ImGuiDebugGuiTest, APlotFillsTheWindowWidthBesideItsLabel) {
    const float values[] = {0.016f, 0.020f, 0.033f};
    gui.BeginWindow("perf", {0.0f, 0.0f, 300.0f, 120.0f});
    gui.PlotLines("ms", values, 0.05f, 60.0f);
    gui.EndWindow();
    ImGui::Render();
    const ImGuiWindow* window = ImGui::FindWindowByName("perf");
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->DC.CursorMaxPos.y - window->Pos.y, 60.0f);
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
}

TEST_F(ImGuiDebugGuiTest, CloseAllEndsWhatAnOverlayLeftOpen) {
    gui.BeginWindow("left open", {0.0f, 0.0f, 100.0f, 100.0f});
    gui.BeginArea({0.0f, 0.0f, 50.0f, 50.0f});
    gui.BeginScrollView();
    gui.CloseAll();
    ImGui::Render();  // asserts inside ImGui if a Begin had no End
    EXPECT_NE(ImGui::FindWindowByName("left open"), nullptr);
}

}  // namespace
