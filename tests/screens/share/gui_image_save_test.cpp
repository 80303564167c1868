/*
 * Checks the popup that saves a picture as a PNG, shares it with a text and closes again. Opening
 * the popup writes the file, pressing share sends the request and an analytics event, and the next
 * application pause event fades back to the game-over screen. The text and the event's mode depend
 * on whether an endless run is set up in the world. The fixtures build these states one on
 * another, and the analytics workers have to be waited for at setup and teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/io/paths.h"
#include "engine/io/png_image.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/gui_gradient.h"
#include "run/rules/endless_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/share/gui_image_save.h"
#include "screens/support/popup_screens_world.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUI_imageSave;

// The image popup over the game's screen table, with the game's analytics sender over the
// recording analytics service and a picture of 3 x 2 pixels whose top row is red.
class ImageSaveTest : public test::PopupScreensWorld {
protected:
    ImageSaveTest() {
        RegisterServicesTypes();
        // The remote flag is set before the sender is created, so the sender finds analytics
        // enabled when it starts. The step, the wait and the second step let its start-up work
        // finish before a test counts events.
        SetRemote({{"firebase_analytics_enabled", "1"}});
        world->CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        Steps(1);
        analytics.WaitForWorkers();
        Steps(1);
        for (int x = 0; x < picture->width(); ++x) {
            // Row 1 is the top row here because texture rows count from the bottom. Red above blue
            // makes a picture saved upside down easy to tell.
            picture->SetPixel(x, 1, engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
            picture->SetPixel(x, 0, engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
        }
    }
    // The workers are waited for before this fixture's members, the picture among them, are
    // destroyed.
    ~ImageSaveTest() override { analytics.WaitForWorkers(); }

    std::filesystem::path Screenshot() const { return engine::Paths::PersistentDataPath() / "Screenshot.png"; }

    // Without a picture the popup gets no texture extra at all, not a null one.
    GUI_imageSave* OpenImage(const bool withPicture = true) {
        if (withPicture) {
            Open(ConstGUI::shareImage, {"texture", picture.get()});
        } else {
            Open(ConstGUI::shareImage);
        }
        return dynamic_cast<GUI_imageSave*>(TopScreen());
    }
    // An endless run whose runner is at 99.9 m, 80.6 m of them after the tutorial.
    void EndlessRun() {
        auto* const rules = world->CreateGameObject("Rules")->AddComponent<ZK::EndlessGameRules>();
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        // The rules and the runner get one frame to start before they are joined and the distances
        // are set.
        Steps(1);
        rules->SetCharacter(runner);
        runner->SetCurrentDistance(99.9f);
        // These two numbers give two results: 99.9 - 19.3 = 80.6 for the shared distance and 99.9
        // for the label.
        runner->motor()->lastTutorialDistance = 19.3f;
    }
    int ShareEvents(const std::int64_t mode) const {
        int found = 0;
        for (const auto& record : analytics.events()) {
            if (record.name != "share") continue;
            const platform::AnalyticsParameter expected{"mode", mode};
            // The whole parameter list is compared, so an event with an extra parameter or another
            // mode is not counted.
            if (record.parameters == std::vector<platform::AnalyticsParameter>{expected}) ++found;
        }
        return found;
    }
    std::string Label(const GUI_imageSave& screen) const {
        return Part(screen, "Panel/ShareText")->GetComponent<engine::ui::MeshText>()->text;
    }

    std::unique_ptr<engine::Texture2D> picture = std::make_unique<engine::Texture2D>(3, 2);
    ZorvikCharacter* runner = nullptr;
};

TEST_F(ImageSaveTest, OpeningSavesThePictureAsPngAndShowsIt) {
    GUI_imageSave* const screen = OpenImage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->path(), Screenshot());
    const std::optional<engine::RgbaImage> saved = engine::ReadPng(Screenshot());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->width, 3);
    EXPECT_EQ(saved->height, 2);
    // The file's first row is the picture's top row.
    EXPECT_EQ(saved->pixels[0], 255);
    EXPECT_EQ(saved->pixels[2], 0);
    // A pixel takes four bytes, so 3 * 4 skips the first row and + 2 picks the blue byte: index 14
    // is the blue of the second row's first pixel.
    EXPECT_EQ(saved->pixels[3 * 4 + 2], 255);
    EXPECT_TRUE(log.Contains("Took screenshot to: " + Screenshot().string()));
    EXPECT_EQ(Part(*screen, "Panel/Picture")->GetComponent<engine::ui::RawImage>()->texture2D.Get(), picture.get());
    EXPECT_FALSE(Part(*screen, "Panel/FacebookButton")->activeSelf()) << "the social network is off";
}

TEST_F(ImageSaveTest, AnEndlessShareSendsTheEffectiveDistanceAndLabelsTheCurrentOne) {
    EndlessRun();
    GUI_imageSave* const screen = OpenImage();
    ASSERT_NE(screen, nullptr);
    Press(*screen, "Panel/ShareButton");
    // A second press while the share is pending must not send anything.
    Press(*screen, "Panel/ShareButton");
    Steps(2);
    ASSERT_EQ(shares.shared().size(), 1u) << "one share for two presses";
    const platform::ShareRequest& request = shares.shared()[0];
    // The distance is cut to whole metres, not rounded: 80.6 gives 80, where rounding would give
    // 81. The label cuts 99.9 to 99 in the same way.
    EXPECT_EQ(request.text, "I ran 80 metres!\nCan you beat me?");
    EXPECT_EQ(request.filePath, Screenshot().string());
    EXPECT_EQ(request.mimeType, "image/png");
    EXPECT_TRUE(request.chooser);
    EXPECT_TRUE(request.url.empty() && request.subject.empty() && request.chooserTitle.empty());
    EXPECT_EQ(Label(*screen), "I ran 99 metres!\nCan you beat me?");
    EXPECT_TRUE(log.Contains("DISTANCIA: 80"));
    EXPECT_EQ(ShareEvents(0), 1);
    // The share stays pending after it is sent, until the application event that follows it.
    EXPECT_TRUE(screen->sharePending());
}

TEST_F(ImageSaveTest, ARaceShareSendsTheRaceTextUnformattedWithModeOne) {
    GUI_imageSave* const screen = OpenImage();
    ASSERT_NE(screen, nullptr);
    // No endless rules were created in this world, so the popup takes the race text and mode 1.
    screen->ShareImage();
    Steps(2);
    ASSERT_EQ(shares.shared().size(), 1u);
    // The text holds a backslash followed by the letter n, not a line break, unlike the endless
    // text, which is formatted first.
    EXPECT_EQ(shares.shared()[0].text, "I just raced two other runners!\\nCome and race me!");
    EXPECT_EQ(ShareEvents(1), 1);
}

TEST_F(ImageSaveTest, WithoutAPictureAStaleFileIsNeverShared) {
    std::filesystem::create_directories(Screenshot().parent_path());
    // The old file lies at the very path the popup would share, so testing only that the file
    // exists would send it.
    std::ofstream(Screenshot()) << "an earlier share";
    GUI_imageSave* const screen = OpenImage(false);
    ASSERT_NE(screen, nullptr);
    screen->ShareImage();
    Steps(3);
    EXPECT_TRUE(shares.shared().empty());
    // No event in either mode: a share that did not happen must not be counted.
    EXPECT_EQ(ShareEvents(0) + ShareEvents(1), 0);
    EXPECT_TRUE(screen->inputActive()) << "the popup can still be closed";
    EXPECT_TRUE(log.Contains("there is nothing to share"));
}

TEST_F(ImageSaveTest, APictureReplacesAStaleFile) {
    std::filesystem::create_directories(Screenshot().parent_path());
    std::ofstream(Screenshot()) << "an earlier share";
    ASSERT_NE(OpenImage(), nullptr);
    const std::optional<engine::RgbaImage> saved = engine::ReadPng(Screenshot());
    ASSERT_TRUE(saved.has_value());
    // The old text is no valid PNG, so a readable image three pixels wide can only come from the
    // new picture.
    EXPECT_EQ(saved->width, 3);
}

TEST_F(ImageSaveTest, CloseAndBackKeyGoOneScreenBack) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        // Read again on each pass, so that each way of closing is compared with the screen that
        // was on top just before it.
        const int below = Top();
        GUI_imageSave* const screen = OpenImage();
        ASSERT_NE(screen, nullptr);
        if (backKey) {
            // Calls the cancel handler directly in place of the back key.
            screen->OnCancel();
        } else {
            Press(*screen, "Panel/CloseButton");
        }
        Steps(30);
        EXPECT_EQ(Top(), below);
    }
}

TEST_F(ImageSaveTest, TheSocialButtonGivesInputBackWhenTheLoginFails) {
    GUI_imageSave* const screen = OpenImage();
    ASSERT_NE(screen, nullptr);
    screen->ShareImageFBButtonOnClick();
    Steps(2);
    // The button takes input away while the login runs, so a refusal has to give it back or the
    // popup could not be closed.
    EXPECT_TRUE(screen->inputActive()) << "the switched-off network refuses the login";
    EXPECT_EQ(Top(), ConstGUI::shareImage);
}

// Coming back from the share sheet: the fade closes every screen above the game-over screen.
class ImageSaveReturnTest : public ImageSaveTest {
protected:
    void ShareAndComeBack() {
        GUI_imageSave* const screen = OpenImage();
        ASSERT_NE(screen, nullptr);
        screen->ShareImage();
        Steps(2);
        ASSERT_EQ(shares.shared().size(), 1u);
        // The first pause event after a share starts the way back, here one that reports true. The
        // 120 frames leave time for the fade out, the closing of the screens and the fade back.
        world->SendApplicationPause(true);
        Steps(120);
    }
};

TEST_F(ImageSaveReturnTest, ReturnsToTheFirstOpenGameOverScreen) {
    EndlessRun();
    world->Instantiate(*world->resources().LoadTemplate("Prefabs/Track/TrackRegistry"));
    manager->ReplaceUI(ConstGUI::gameoverEndless);
    Steps(30);
    ASSERT_EQ(Top(), ConstGUI::gameoverEndless);
    // The stack is now game over, screenshot and, after the next call, image. The return must
    // remove the upper two and keep the first.
    Open(ConstGUI::shareScreenshot, {"index", ConstGUI::shareScreen::shareEndless});
    ShareAndComeBack();
    EXPECT_EQ(manager->guiStack(), std::vector<int>{ConstGUI::gameoverEndless});
    EXPECT_FALSE(manager->Contains(ConstGUI::shareScreenshot));
    EXPECT_FALSE(manager->Contains(ConstGUI::shareImage));
    EXPECT_EQ(GUIGradient::instanceGradient(), nullptr) << "the fade went back";
    // The share is no longer pending, so this second event must leave the stack as it is.
    world->SendApplicationPause(false);
    Steps(30);
    EXPECT_EQ(manager->guiStack(), std::vector<int>{ConstGUI::gameoverEndless}) << "only the first event after a share";
}

TEST_F(ImageSaveReturnTest, WithoutAGameOverScreenTheFadeIsReleasedAnyway) {
    // With no game-over screen in the stack there is nothing to return to, so the stack is kept
    // and a message logged, but the fade must still end.
    ShareAndComeBack();
    EXPECT_TRUE(log.Contains("There is no Game over gui to show"));
    EXPECT_EQ(Top(), ConstGUI::shareImage) << "no screen closed";
    EXPECT_EQ(GUIGradient::instanceGradient(), nullptr) << "the screen is not left black";
}

}  // namespace
