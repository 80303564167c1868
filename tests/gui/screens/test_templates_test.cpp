/*
 * Opens the test screens from the data folder one after another and measures how many frames each
 * transition keeps the back lock held. The screens are stacked in a single test, so each opening
 * starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "gui/register_types.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "support/log_capture.h"

namespace {

// The test screens under data/Prefabs/GUI/Test: instant, 0.5 s clip and animator transitions
// and a four-page container, opened through their own screen database.
class TestTemplates : public ::testing::Test {
protected:
    TestTemplates() {
        engine::RegisterEngineTypes();
        RegisterGuiTypes();
        engine::GameObject* source = world.resources().LoadTemplate("Prefabs/GUI/Test/TestGUIManager");
        manager = world.Instantiate(*source)->GetComponent<UI::GUIManager>();
        world.Step();
    }
    // Frames until the back lock is released.
    int FramesUntilUnlocked() {
        // Steps before looking, so the result is at least 1. A lock that never opens ends in -1
        // after 120 frames, which fails the comparisons instead of hanging the test.
        for (int frame = 1; frame <= 120; ++frame) {
            world.Step();
            if (!manager->lockBack()) return frame;
        }
        return -1;
    }

    test::LogCapture log;
    engine::World world;
    UI::GUIManager* manager = nullptr;
};

TEST_F(TestTemplates, EachTransitionKindOpensItsScreen) {
    ASSERT_NE(manager, nullptr);
    manager->ReplaceUI(1);
    EXPECT_EQ(FramesUntilUnlocked(), 3);
    manager->ShowPopup(2);
    EXPECT_NEAR(FramesUntilUnlocked(), 32, 1);
    // The opening clip has to leave the screen at full width.
    EXPECT_FLOAT_EQ(manager->currentGUI()->transform().localScale().x, 1.0f);
    manager->ShowPopup(3);
    EXPECT_NEAR(FramesUntilUnlocked(), 32, 2);
    // Index 3 opens the last of the four pages directly.
    manager->ShowPopup(4, UI::ExtraPairs{"index", 3});
    EXPECT_EQ(FramesUntilUnlocked(), 2);
    auto* pages = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_EQ(manager->guiStack(), (std::vector<int>{1, 2, 3, 4}));
    // A problem that is only logged would not fail the checks above, so the log is searched for
    // errors too.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
