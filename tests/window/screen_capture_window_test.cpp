/*
 * Shares a screenshot through the native share component and checks that the written PNG is the
 * drawn frame, the right way up, and that the share sheet got its path. Two cameras paint plain
 * colours, so the expected pixels are known without loading a scene.
 */
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/camera.h"
#include "platform/share/recording_share_sheet.h"
#include "services/native/kx_native_share.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class ScreenCaptureWindow : public WindowTest {};

TEST_F(ScreenCaptureWindow, AShareScreenshotIsTheFrameLastDrawn) {
    const test::TempFolder folder;
    // Sends persistent files to the temporary folder; declared after it, the redirection ends
    // before the folder is removed.
    const engine::Paths::Scope folderScope(engine::Paths::Folder::PersistentData, folder.path());
    const engine::World::Scope scope(*world);
    engine::GameObject* const eye = world->CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.6f, 0.3f, 1.0f};
    // A red band over the top quarter shows the picture is the right way up.
    auto* const band = world->CreateGameObject("Band")->AddComponent<engine::Camera>();
    band->backgroundColor = {0.8f, 0.1f, 0.1f, 1.0f};
    // The rectangle is in fractions of the window with y counted from the bottom, so 0.75 to 1 is
    // the top quarter.
    band->rect = {0.0f, 0.75f, 1.0f, 0.25f};
    // The higher depth draws the band after the full-window camera, which would otherwise paint
    // over it.
    band->depth = 1.0f;
    auto* const share = world->CreateGameObject("Share")->AddComponent<KxNativeShare>();
    Frames(2);
    share->ShareScreenshot("My run", "Screenshot.png");
    // The file is read only after these frames, which give the share time to finish.
    Frames(6);

    const std::filesystem::path written = folder.path() / "Screenshot.png";
    const std::optional<engine::RgbaImage> picture = engine::ReadPng(written);
    ASSERT_TRUE(picture.has_value());
    // Keeps a copy beyond the temporary folder; overwriting lets a repeated run replace the old
    // one.
    std::filesystem::copy_file(written, ScreenshotPath("share_screenshot"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(picture->width, windowtest::kWidth);
    EXPECT_EQ(picture->height, windowtest::kHeight);
    const glm::ivec3 centre = Pixel(*picture, {windowtest::kWidth / 2, windowtest::kHeight / 2});
    // Green 0.6 and red 0.1 are about 153 and 26, a gap of 127, well over the 80 asked for.
    EXPECT_GT(centre.g, centre.r + 80);
    const glm::ivec3 top = Pixel(*picture, {windowtest::kWidth / 2, windowtest::kHeight / 10});
    EXPECT_GT(top.r, top.g + 80);
    // The cast is unchecked and relies on the recording sheet being the current one.
    const auto& sheet = static_cast<platform::RecordingShareSheet&>(platform::ShareSheet::Current());
    ASSERT_EQ(sheet.shared().size(), 1u);
    EXPECT_EQ(sheet.shared()[0].filePath, written.string());
}

}  // namespace
