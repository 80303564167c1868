/*
 * Checks how a World runs the debug GUI hooks of its components, with a RecordingDebugGui whose
 * recorded calls the tests can query afterwards. Small components cover the cases: one that draws,
 * one that overrides nothing and one that throws. The world is stepped first, then DrawDebugGui
 * runs the hooks, and Clear empties the recorder before it is used again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/debug_gui/recording_debug_gui.h"

namespace {

class Overlay : public engine::Component {
    ENGINE_COMPONENT(Overlay)
public:
    void OnDebugGui(engine::DebugGui& gui) override {
        gui.BeginWindow(title, {0.0f, 0.0f, gui.screenWidth(), gui.screenHeight()});
        gui.BeginArea({10.0f, 10.0f, 100.0f, 50.0f});
        // The counter goes up before it is formatted, so the first draw reads "frame 1" and the
        // label tells how often the hook has run.
        gui.Label("frame " + std::to_string(++draws), 16);
        gui.EndArea();
        gui.EndWindow();
    }
    std::string title = "Overlay";
    int draws = 0;
};

class Plain : public engine::Component {
    ENGINE_COMPONENT(Plain)
};

class Throwing : public engine::Component {
    ENGINE_COMPONENT(Throwing)
public:
    void OnDebugGui(engine::DebugGui& /*gui*/) override { throw std::runtime_error("bad overlay"); }
};

TEST(DebugGuiHook, OnlyTypesThatOverrideItAreCalled) {
    EXPECT_EQ(Overlay().FrameHooks(), engine::kHookDebugGui);
    EXPECT_EQ(Plain().FrameHooks(), 0);
}

TEST(DebugGuiHook, RunsOnLiveComponentsOncePerDrawInObjectOrder) {
    engine::World world;
    Overlay* first = world.CreateGameObject("a")->AddComponent<Overlay>();
    // Sits between the two overlays, so the label found later in "Second" shows that an exception
    // from one hook does not stop the hooks after it.
    world.CreateGameObject("thrower")->AddComponent<Throwing>();
    Overlay* second = world.CreateGameObject("b")->AddComponent<Overlay>();
    second->title = "Second";
    Overlay* disabled = world.CreateGameObject("c")->AddComponent<Overlay>();
    disabled->title = "Disabled";
    world.Step();
    disabled->SetEnabled(false);

    engine::RecordingDebugGui gui(800.0f, 600.0f);
    world.DrawDebugGui(gui);
    EXPECT_EQ(first->draws, 1);
    EXPECT_EQ(disabled->draws, 0);
    EXPECT_EQ(gui.LabelsIn("Overlay"), std::vector<std::string>{"frame 1"});
    EXPECT_EQ(gui.LabelsIn("Second"), std::vector<std::string>{"frame 1"});
    EXPECT_EQ(gui.FindWindow("Overlay")->rect, (engine::Rect{0.0f, 0.0f, 800.0f, 600.0f}));
    // Pointer order stands for recording order, which holds because both windows are items of the
    // same sequence.
    EXPECT_LT(gui.FindWindow("Overlay"), gui.FindWindow("Second"));
    // Item 0 is the window, item 1 the area and item 2 the label.
    EXPECT_EQ(gui.items()[2].fontSize, 16);
    EXPECT_TRUE(gui.balanced());

    gui.Clear();
    world.Step();
    world.DrawDebugGui(gui);
    EXPECT_EQ(gui.LabelsIn("Overlay"), std::vector<std::string>{"frame 2"});
}

TEST(RecordingDebugGui, ReportsUnbalancedCalls) {
    engine::RecordingDebugGui gui;
    gui.BeginWindow("w", {});
    // An area end cannot close a window, so one begin and one end are not enough to balance.
    gui.EndArea();
    EXPECT_FALSE(gui.balanced());
    gui.Clear();
    gui.BeginScrollView();
    EXPECT_FALSE(gui.balanced());
    gui.EndScrollView();
    EXPECT_TRUE(gui.balanced());
}

}  // namespace
