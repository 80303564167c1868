/*
 * Opens the rate popup's pages and the share popup through the screen manager and checks them by
 * counting coloured pixels. Each test lets the popup settle, stores a captured picture in the
 * shared `frame`, then counts pixels of one colour class around fixed screen points. Buttons and
 * stars are therefore recognised by place and colour.
 */
#include <memory>
#include <string>

#include "engine/rendering/texture_2d.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/rate/gui_rate_stars.h"
#include "screen_root.h"
#include "window_fixture.h"

namespace {

using UI::ConstGUI;
using windowtest::ScreenWindowTest;

// The rate popup's pages and the share image popup in the window, over a dark screen.
class RateShareWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this override has to stop by
        // itself before it uses what the base would have built.
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
    }
    // A popup that hosts sub-pages gives its current page, another popup gives itself. The "index"
    // extra picks the page of the rate popup.
    UI::GUIBase* Open(const int id, const UI::ExtraPairs& extras) {
        manager->ShowPopup(id, extras);
        Frames(30);
        const auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return popup ? popup->currentGUI() : manager->currentGUI();
    }
    // The counts read the picture taken here, so a click shows up in them only after another
    // Shoot.
    void Shoot(const std::string& name) {
        Frames(2);
        frame = backend->Capture();
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
    }
    static bool Light(const glm::ivec3 c) { return c.r > 220 && c.g > 220 && c.b > 220; }
    static bool Green(const glm::ivec3 c) { return c.g > 120 && c.r < 90 && c.b < 120; }
    // Grey needs red above 90 and Green needs it below 90, so one pixel can't count for both
    // buttons.
    static bool Grey(const glm::ivec3 c) { return c.r > 90 && c.r < 140 && c.g > 90 && c.g < 140 && c.b > 100 && c.b < 150; }
    static bool Red(const glm::ivec3 c) { return c.r > 180 && c.g < 60 && c.b < 60; }
    static bool Blue(const glm::ivec3 c) { return c.b > 180 && c.r < 60 && c.g < 60; }

    engine::RgbaImage frame;
};

TEST_F(RateShareWindow, TheStarsPageLightsTheChosenStarsAndShowsTheRateButton) {
    auto* const page = dynamic_cast<ZK::UI::GUIRateStars*>(Open(ConstGUI::rate, {"index", ConstGUI::Rate::rateStars}));
    ASSERT_NE(page, nullptr);
    Shoot("rate_stars_unlit");
    // The five stars stand 120 pixels apart around x 640: 400, 520, 640, 760 and 880.
    EXPECT_LT(CountNear(frame, {640 - 240, 300}, 30, Light), 50) << "no star lit";
    EXPECT_LT(CountNear(frame, {640, 560}, 30, Green), 50) << "no rate button before a star";
    page->StarButtonOnClick(3);
    Shoot("rate_stars");
    // Three stars chosen light x 400, 520 and 640, while 760 and 880 must stay unlit.
    for (const int x : {640 - 240, 640 - 120, 640}) EXPECT_GT(CountNear(frame, {x, 300}, 30, Light), 2000) << x;
    for (const int x : {640 + 120, 640 + 240}) EXPECT_LT(CountNear(frame, {x, 300}, 30, Light), 50) << x;
    EXPECT_GT(CountNear(frame, {640, 560}, 30, Green), 1500) << "the rate button";
}

TEST_F(RateShareWindow, TheStorePageShowsRateAndLater) {
    Open(ConstGUI::rate, {"index", ConstGUI::Rate::rateGooglePlay});
    Shoot("rate_store");
    EXPECT_GT(CountNear(frame, {640 - 150, 560}, 30, Green), 1500) << "rate";
    EXPECT_GT(CountNear(frame, {640 + 150, 560}, 30, Grey), 1500) << "later";
}

TEST_F(RateShareWindow, TheFeedbackAndThanksPages) {
    Open(ConstGUI::rate, {"index", ConstGUI::Rate::rateFeedback});
    Shoot("rate_feedback");
    EXPECT_GT(CountNear(frame, {640, 560}, 30, Green), 1500) << "send";
    // Closes the feedback popup first, so the thanks page is opened afresh.
    manager->BackUIWithNoTransition();
    Open(ConstGUI::rate, {"index", ConstGUI::Rate::thanksFeedback});
    Shoot("rate_thanks");
    EXPECT_GT(CountNear(frame, {640, 560}, 30, Green), 1500) << "ok";
}

TEST_F(RateShareWindow, TheImagePopupShowsThePictureAndItsButtons) {
    auto picture = std::make_unique<engine::Texture2D>(64, 48);
    for (int y = 0; y < 48; ++y) {
        // Rows 24 to 47 are red and must appear in the upper half on screen, so a picture drawn
        // upside down fails.
        for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, y >= 24 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1});
    }
    picture->Apply();
    // The popup gets a bare pointer; the test keeps ownership of the texture.
    Open(ConstGUI::shareImage, {"texture", picture.get()});
    Shoot("share_image");
    // The picture spans x 640-480..640+80 and y 360-250..360+170.
    EXPECT_GT(CountNear(frame, {640 - 200, 360 - 145}, 30, Red), 2000) << "the picture's top half";
    // The picture's middle is at x 440, y 320, so y 215 and y 425 are the centres of its two
    // halves.
    EXPECT_GT(CountNear(frame, {640 - 200, 360 + 65}, 30, Blue), 2000) << "the picture's bottom half";
    EXPECT_GT(CountNear(frame, {640 - 170, 360 + 250}, 20, Green), 800) << "share";
    // Closes the popup and runs two frames while the texture still lives; it is freed when the
    // test returns.
    manager->BackUIWithNoTransition();
    Frames(2);
}

}  // namespace
