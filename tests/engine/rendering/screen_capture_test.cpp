/*
 * Requests screenshots and reads the resulting PNG files back from a temporary folder. A request
 * only takes effect when the world's step finishes the frame, so each test captures, steps and
 * then looks at the file. The picture comes from a source that can be replaced, or is plain black
 * when none is set.
 */
#include "engine/rendering/screen_capture.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Points the persistent data folder at a temporary one, where relative screenshot names end up.
// The declaration order matters: each scope follows the object it refers to, and so is destroyed
// before it.
class ScreenCaptureTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    engine::World m_world;
    engine::World::Scope m_scope{m_world};
};

TEST_F(ScreenCaptureTest, HeadlessWritesAnOpaqueBlackScreenOfTheScreenSizeOnceTheFrameIsOver) {
    m_world.input().SetScreenSize(8, 4);
    engine::ScreenCapture::CaptureScreenshot("Shot.png");
    EXPECT_FALSE(engine::FileSystem::Exists(m_folder.path() / "Shot.png")) << "written after the frame";
    m_world.Step();
    const std::optional<engine::RgbaImage> picture = engine::ReadPng(m_folder.path() / "Shot.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 4);
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
        // Pixels are four bytes each in RGBA order, so every fourth byte is the alpha, 255, and
        // the rest are 0.
        EXPECT_EQ(picture->pixels[i], i % 4 == 3 ? 255 : 0) << i;
    }
}

TEST_F(ScreenCaptureTest, TheBackendsSourceGivesThePicture) {
    m_world.services().Get<engine::ScreenCapture>().SetSource(
        [] { return engine::RgbaImage{.width = 1, .height = 1, .pixels = {10, 20, 30, 255}}; });
    engine::ScreenCapture::CaptureScreenshot("One.png");
    m_world.Step();
    const std::optional<engine::RgbaImage> picture = engine::ReadPng(m_folder.path() / "One.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->pixels, (std::vector<std::uint8_t>{10, 20, 30, 255}));
}

TEST_F(ScreenCaptureTest, AFailedWriteIsLoggedAndLeavesNoFile) {
    m_world.services().Get<engine::ScreenCapture>().SetSource(
        [] { return engine::RgbaImage{.width = 3, .height = 3, .pixels = {1, 2}}; });
    test::LogCapture capture;
    engine::ScreenCapture::CaptureScreenshot("Bad.png");
    m_world.Step();
    EXPECT_FALSE(engine::FileSystem::Exists(m_folder.path() / "Bad.png"));
    EXPECT_FALSE(capture.lines().empty());
}

}  // namespace
