/*
 * Asks for a camera's picture and checks when the callback receives it and which pixels it holds.
 * Without drawing the answer comes during the call; with drawing switched on, the request waits on
 * the target texture until pixels are handed to it.
 */
#include "engine/rendering/camera_read_back.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/render_texture.h"

namespace {

class CameraReadBackTest : public ::testing::Test {
protected:
    CameraReadBackTest() {
        camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        // Four different channel values, so swapped channels would show up in the comparison.
        camera->backgroundColor = engine::Color{0.25f, 0.5f, 0.75f, 1.0f};
    }

    engine::World world;
    // Declared after the world so that it ends before the world is destroyed.
    engine::World::Scope scope{world};
    engine::Camera* camera = nullptr;
    engine::RenderTexture target{40, 20, 16, engine::RenderTextureFormat::ARGB32};
};

TEST_F(CameraReadBackTest, HeadlessThePictureIsTheClearColourAtOnce) {
    camera->targetTexture = &target;
    std::unique_ptr<engine::Texture2D> picture;
    EXPECT_TRUE(engine::ReadCameraPixels(*camera, [&picture](std::unique_ptr<engine::Texture2D> read) { picture = std::move(read); }));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 20);
    EXPECT_EQ(picture->GetPixel(0, 0), camera->backgroundColor);
    // The last pixel of the 40 by 20 picture; with the first one it shows that the fill reaches
    // both ends.
    EXPECT_EQ(picture->GetPixel(39, 19), camera->backgroundColor);
    EXPECT_GT(picture->appliedRevision(), 0u);
}

TEST_F(CameraReadBackTest, WithoutATargetNothingIsRead) {
    bool called = false;
    EXPECT_FALSE(engine::ReadCameraPixels(*camera, [&called](std::unique_ptr<engine::Texture2D>) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(CameraReadBackTest, AWindowAnswersWithTheDrawnPixelsOfTheCamerasRectangle) {
    // Set before the request, since this is what makes the read wait instead of answering with the
    // clear colour.
    world.rendering().SetDrawsPixels(true);
    camera->targetTexture = &target;
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    std::unique_ptr<engine::Texture2D> picture;
    ASSERT_TRUE(engine::ReadCameraPixels(*camera, [&picture](std::unique_ptr<engine::Texture2D> read) { picture = std::move(read); }));
    EXPECT_EQ(picture, nullptr) << "nothing until the window has drawn";
    ASSERT_TRUE(target.pixelsRequested());
    std::vector<engine::Color> drawn(40 * 20, engine::Color::black());
    // Pixels are laid out row by row, so this is index 220. The rectangle starts at half of 40,
    // column 20, which becomes column 0 of the picture.
    drawn[5 * 40 + 20] = engine::Color::white();  // the right half's first column, row 5
    target.AnswerPixels(drawn);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(target.pixelsRequested()) << "answered once";
    EXPECT_EQ(picture->GetPixel(0, 5), engine::Color::white()) << "read in at (0, 0)";
    // The row below stays black, so the white pixel has kept its row.
    EXPECT_EQ(picture->GetPixel(0, 4), engine::Color::black());
}

}  // namespace
