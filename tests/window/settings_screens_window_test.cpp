/*
 * Opens the settings, orientation, language, social and share popups one at a time and looks for
 * their buttons and pictures by counting pixels of a colour near known places. One helper opens a
 * popup, lets it settle and keeps the captured frame, which the colour tests then examine. What a
 * popup depends on, such as the device orientation, the language or the runner templates, is set
 * before it opens.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/device_orientation.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "screens/share/camera_share.h"
#include "screens/share/gui_share_endless.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using UI::ConstGUI;
using windowtest::ScreenWindowTest;

// The settings screen, the orientation prompt, the language list and the social popup's pages
// in the window, over a dark screen.
class SettingsScreensWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
    }
    // The capture goes to the member frame and replaces the one before, so the checks for a popup
    // have to come before the next call. Popups that take longer to settle are given more frames.
    void OpenAndShoot(const int id, const UI::ExtraPairs& extras, const std::string& name, const int frames = 30) {
        manager->ShowPopup(id, extras);
        Frames(frames);
        frame = backend->Capture();
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
    }
    // The colour tests use wide limits, so shading and smoothed edges still pass. They don't
    // overlap: Red needs green below 90 and Gold above 150, while Gold needs blue below 90 and
    // Light above 200.
    static bool Red(const glm::ivec3 c) { return c.r > 140 && c.g < 90 && c.b < 90; }
    static bool Green(const glm::ivec3 c) { return c.g > 120 && c.r < 90 && c.b < 120; }
    static bool Gold(const glm::ivec3 c) { return c.r > 200 && c.g > 150 && c.b < 90; }
    static bool Light(const glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

    engine::RgbaImage frame;
};

TEST_F(SettingsScreensWindow, TheSettingsShowTheirSwitchesButtonsAndTheSignedOutBackground) {
    OpenAndShoot(ConstGUI::config, {}, "settings");
    // Places are written as the middle of the 1280 x 720 picture plus an offset, with y going
    // down: this one is (1015, 640).
    EXPECT_GT(CountNear(frame, {640 + 375, 360 + 280}, 20, Red), 600) << "the close button";
    EXPECT_GT(CountNear(frame, {640 - 340, 360 + 40}, 20, Green), 600) << "the save button";
    // A single pixel at (400, 305), beside the middle of the button, is compared with a tolerance
    // of 20 for each channel.
    const glm::ivec3 signIn = Pixel(frame, {640 - 340 + 100, 360 - 80 + 25});
    EXPECT_NEAR(signIn.r, 120, 20) << "the signed-out grey";
    EXPECT_NEAR(signIn.b, 130, 20);
}

TEST_F(SettingsScreensWindow, TheOrientationPromptShowsTheLandscapeDeviceWithItsHint) {
    // The device starts in portrait, which is neither of the two target orientations given to the
    // popup.
    world->input().SetDeviceOrientation(engine::DeviceOrientation::Portrait);
    OpenAndShoot(ConstGUI::changeOrientation,
                 UI::ExtraPairs{"device_rotation_target", engine::DeviceOrientation::LandscapeLeft,
                                "2nd_device_rotation_target", engine::DeviceOrientation::LandscapeRight, "id_set_text",
                                std::string("guichangeorientation_description_lbl")},
                 "change_orientation", 60);
    EXPECT_GT(CountNear(frame, {640, 320}, 130, Light), 5000) << "the landscape device's frame";
    EXPECT_GT(CountNear(frame, {640, 510}, 40, Light), 50) << "the hint";
}

TEST_F(SettingsScreensWindow, TheLanguageListNamesEachLanguageAndMarksTheCurrentOne) {
    // The fixture starts in the machine's language, so English is set to have the same entry
    // marked on every machine.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::English);
    OpenAndShoot(ConstGUI::languageSelect, {}, "language_select", 90);
    EXPECT_GT(CountNear(frame, {640, 150}, 30, Gold), 800) << "the marked first button";
    EXPECT_GT(CountNear(frame, {640 - 150, 360 + 270}, 20, Green), 600) << "accept";
}

TEST_F(SettingsScreensWindow, TheSocialRewardRevealsTheUseButton) {
    AddRunnerTemplates();
    OpenAndShoot(ConstGUI::facebook, UI::ExtraPairs{"index", ConstGUI::Facebook::connected}, "social_connected", 150);
    EXPECT_GT(CountNear(frame, {640, 360 + 240}, 20, Green), 600) << "the use button";
}

TEST_F(SettingsScreensWindow, TheSocialInvitationAndFeedPages) {
    OpenAndShoot(ConstGUI::facebook, UI::ExtraPairs{"index", ConstGUI::Facebook::connectLevels}, "social_invitation");
    EXPECT_GT(CountNear(frame, {640 + 320, 360 + 260}, 15, Red), 300) << "close";
    // The first page is closed and given 20 frames to go before the same popup is opened on
    // another page.
    manager->BackUI();
    Frames(20);
    OpenAndShoot(ConstGUI::facebook, UI::ExtraPairs{"index", ConstGUI::Facebook::shareFeed}, "social_share_feed");
    EXPECT_GT(CountNear(frame, {640, 360 + 110}, 30, Light), 2000) << "the message field";
}

TEST_F(SettingsScreensWindow, TheSharePageShowsItsBackgroundRigThroughTheRenderTextureAndReadsItBack) {
    AddRunnerTemplates();
    OpenAndShoot(ConstGUI::shareScreenshot, UI::ExtraPairs{"index", ConstGUI::shareScreen::shareEndless}, "share_endless", 40);
    const auto sky = [](const glm::ivec3 c) { return c.b > 200 && c.g > 150 && c.r < 150; };
    EXPECT_GT(CountNear(frame, {150, 100}, 40, sky), 4000) << "the rig's sky fills the page";
    EXPECT_GT(CountNear(frame, {640 - 160, 360 + 300}, 20, Green), 600) << "the share button";
    // The popup is a container with pages, so the first step gets the container and the second its
    // current page. A page of another type gives null and stops the test below.
    auto* const page = dynamic_cast<ZK::UI::GUIShareEndless*>(
        dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI())->currentGUI());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->cameraComponent(), nullptr);
    engine::Texture2D* picture = nullptr;
    // The picture arrives through the callback, so the test runs three frames before using it. The
    // pointer is captured by reference and has to stay alive until then.
    page->cameraComponent()->GetpixelsScreen([&picture](engine::Texture2D* read) { picture = read; });
    Frames(3);
    ASSERT_NE(picture, nullptr);
    const engine::Color top = picture->GetPixel(20, picture->height() - 10);
    // The channels here run from 0 to 1, unlike the bytes in frame: 0.7 is about 178 and 0.6 is
    // 153.
    EXPECT_GT(top.b, 0.7f) << "the read-back holds the rendered sky";
    EXPECT_LT(top.r, 0.6f);
}

}  // namespace
