/*
 * Opens a rotate-your-device popup over a simulated input device and checks when its indicator
 * appears, when the turn counts as complete and which way the screen is locked afterwards. The
 * fixture hands the popup two target orientations and two callbacks that only count their runs.
 * The tests then change the device orientation, step frames and read the icons, the animator state
 * and the counters.
 */
#include "screens/settings/gui_change_orientation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/device_orientation.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/mesh_text.h"
#include "gui/screens/const_gui.h"
#include "screens/support/popup_screens_world.h"

namespace {

using engine::DeviceOrientation;
using engine::ScreenOrientation;
using UI::ConstGUI;
using ZK::UI::GUIChangeOrientation;

class GUIChangeOrientationTest : public test::PopupScreensWorld {
protected:
    // Opens the prompt for the targets; the device is held as `device` from the start.
    GUIChangeOrientation* OpenPrompt(const DeviceOrientation first, const DeviceOrientation second,
                                     const DeviceOrientation device) {
        // Set before the popup opens, so that its very first frame already sees this orientation;
        // one test depends on completing in that frame.
        world->input().SetDeviceOrientation(device);
        manager->ShowPopup(ConstGUI::changeOrientation,
                           UI::ExtraPairs{"device_rotation_target", first, "2nd_device_rotation_target", second,
                                          "id_set_text", std::string("guichangeorientation_description_lbl"),
                                          "code_open_gui", UI::Action([this] { ++opened; }),
                                          "change_rotation_complete", UI::Action([this] { ++completed; })});
        // One frame brings the popup to the top. The cast gives null when some other screen is
        // there, which is why callers assert on the result first.
        Steps(1);
        return dynamic_cast<GUIChangeOrientation*>(TopScreen());
    }
    bool Shown(const std::string& icon) const { return Part(*TopScreen(), icon)->activeSelf(); }
    std::string State() const {
        return TopScreen()->gameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    // Counters rather than flags, so a callback that runs on every matching frame fails the test.
    int opened = 0;
    int completed = 0;
};

TEST_F(GUIChangeOrientationTest, TheIndicatorShowsAfterHalfASecondAndTheTurnCompletesOnce) {
    ASSERT_NE(OpenPrompt(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight, DeviceOrientation::Portrait),
              nullptr);
    Steps(4);
    EXPECT_EQ(opened, 1) << "run when the prompt opens";
    EXPECT_FALSE(Shown("LandscapeLeftIcon"));
    // With the opening frame and the four above, this makes 40 frames, enough for the indicator's
    // delay to have passed.
    Steps(35);
    EXPECT_TRUE(Shown("LandscapeLeftIcon"));
    EXPECT_FALSE(Shown("PortraitIcon"));
    // The indicator follows the first target, not the second one and not the way the device is
    // held now.
    EXPECT_EQ(State(), "LandscapeLeft");
    EXPECT_EQ(Part(*TopScreen(), "LandscapeLeftIcon/Hint")->GetComponent<engine::ui::MeshText>()->text, "Turn your device to play");
    EXPECT_EQ(completed, 0);

    // Reaching either target ends the prompt. The match holds for three frames here, yet the
    // callback may run only once.
    world->input().SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    Steps(3);
    EXPECT_EQ(completed, 1) << "once, however many frames match";
    EXPECT_FALSE(Shown("LandscapeLeftIcon"));
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeRight) << "the second target";
}

TEST_F(GUIChangeOrientationTest, TheFirstTargetLocksTheScreenToLandscapeLeft) {
    ASSERT_NE(OpenPrompt(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight, DeviceOrientation::Portrait),
              nullptr);
    world->input().SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    Steps(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(GUIChangeOrientationTest, ADeviceAlreadyTurnedCompletesOnTheFirstFrameBeforeTheIndicator) {
    ASSERT_NE(OpenPrompt(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight,
                         DeviceOrientation::LandscapeLeft),
              nullptr);
    // No further step is needed: the single frame inside OpenPrompt has already completed the
    // turn.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown("LandscapeLeftIcon"));
}

TEST_F(GUIChangeOrientationTest, ALandscapeRightTargetShowsNoIconButPlaysItsState) {
    // With Unknown as the second target, LandscapeRight is the only orientation that can complete,
    // so a device held in portrait leaves the count at 0.
    ASSERT_NE(OpenPrompt(DeviceOrientation::LandscapeRight, DeviceOrientation::Unknown, DeviceOrientation::Portrait),
              nullptr);
    Steps(40);
    EXPECT_FALSE(Shown("LandscapeLeftIcon"));
    EXPECT_FALSE(Shown("PortraitIcon"));
    EXPECT_EQ(State(), "LandscapeRight");
    EXPECT_EQ(completed, 0);
}

TEST_F(GUIChangeOrientationTest, TheIndicatorWaitsInUnscaledTime) {
    ASSERT_NE(OpenPrompt(DeviceOrientation::Portrait, DeviceOrientation::Unknown, DeviceOrientation::LandscapeLeft),
              nullptr);
    Steps(3);
    ASSERT_EQ(opened, 1);
    // Scaled time stands still for these 40 frames, so the icon can appear only if the delay
    // counts unscaled time. The scale is set through a static call, so it is put back before the
    // checks.
    engine::Time::SetTimeScale(0.0f);
    Steps(40);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(Shown("PortraitIcon"));
    EXPECT_EQ(State(), "Portrait");
}

}  // namespace
