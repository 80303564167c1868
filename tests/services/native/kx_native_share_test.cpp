/*
 * Runs the screenshot routine of KxNativeShare frame by frame and checks both the picture on disk
 * and the request that reaches the share sheet. ShareScreenshot only starts the work; the file and
 * the share follow in later frames, so the tests step the world before they look. Text-only
 * sharing is covered with the other bridges.
 */
#include "services/native/kx_native_share.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/file_system.h"
#include "engine/io/png_image.h"
#include "engine/rendering/screen_capture.h"
#include "platform/share/recording_share_sheet.h"
#include "support/log_capture.h"
#include "../ads/ads_fixture.h"

namespace {

class KxNativeShareTest : public test::AdsFixture {
protected:
    const std::vector<platform::ShareRequest>& Shared() {
        // The cast holds only while a RecordingShareSheet is the current share sheet.
        return static_cast<platform::RecordingShareSheet&>(platform::ShareSheet::Current()).shared();
    }
    std::filesystem::path PathOf(const char* name) const { return m_folder.path() / name; }

    KxNativeShare* m_share = m_world.CreateGameObject("Share")->AddComponent<KxNativeShare>();
};

TEST_F(KxNativeShareTest, ScreenshotIsWrittenToThePrivateFolderThenSharedAsAPng) {
    m_world.input().SetScreenSize(64, 32);
    // A leftover file under the same name could pass for the new picture, so one is planted here
    // to show that it is removed in the call itself.
    ASSERT_TRUE(engine::FileSystem::WriteAllTextAtomic(PathOf("Shot.png"), "old picture"));
    m_share->ShareScreenshot("My score", "Shot.png");
    EXPECT_FALSE(engine::FileSystem::Exists(PathOf("Shot.png"))) << "the old file goes first";
    EXPECT_TRUE(Shared().empty());
    m_world.StepFrames(5);

    const std::optional<engine::RgbaImage> picture = engine::ReadPng(PathOf("Shot.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 32);
    const platform::ShareRequest expected{.text = "My score", .filePath = PathOf("Shot.png").string(), .url = "",
                                          .subject = "", .mimeType = "image/png", .chooser = true, .chooserTitle = ""};
    EXPECT_EQ(Shared(), std::vector<platform::ShareRequest>{expected});
    m_world.StepFrames(10);
    EXPECT_EQ(Shared().size(), 1u) << "the routine ends after sharing";
}

TEST_F(KxNativeShareTest, ShareImageSharesTheScreenshotWithTheTestTitle) {
    m_share->ShareImage("Image.png");
    m_world.StepFrames(5);
    ASSERT_EQ(Shared().size(), 1u);
    EXPECT_EQ(Shared()[0].text, "Test");
    EXPECT_EQ(Shared()[0].filePath, PathOf("Image.png").string());
}

TEST_F(KxNativeShareTest, AScreenshotNeverWrittenIsGivenUpAfterTenSecondsWithALogLine) {
    // The source gives a size but no pixels, so no file appears and the routine keeps polling.
    m_world.services().Get<engine::ScreenCapture>().SetSource([] { return engine::RgbaImage{.width = 2, .height = 2, .pixels = {}}; });
    test::LogCapture capture;
    m_share->ShareScreenshot("title", "Missing.png");
    // At 60 frames a second this is 540 frames, or nine seconds; the 120 frames below go past the
    // limit of ten.
    m_world.StepFrames(9 * 60);
    EXPECT_FALSE(capture.Contains("not written after")) << "still polling before ten seconds";
    m_world.StepFrames(2 * 60);
    EXPECT_TRUE(capture.Contains("KxNativeShare: screenshot"));
    EXPECT_TRUE(capture.Contains("not written after 10 s"));
    EXPECT_TRUE(Shared().empty());
}

}  // namespace
