/*
 * Checks how a share camera sets up its render texture and later delivers a picture of the screen
 * through a callback. The texture has to be requested first; a picture request then stays pending
 * until stepped frames can serve it. The world runs headless, so the picture holds just the
 * camera's clear colour.
 */
#include "screens/share/camera_share.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "screens/register_types.h"
#include "support/component_fields.h"

namespace {

// A share camera on its own object in a headless world.
class CameraShareTest : public ::testing::Test {
protected:
    CameraShareTest() {
        RegisterGameTypes();
        engine::GameObject* const object = world.CreateGameObject("ShareCamera");
        camera = object->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color{0.1f, 0.8f, 0.3f, 1.0f};
        share = object->AddComponent<CameraShare>();
        // The camera reference is set by field name before the first step, so the share component
        // has it from its first frame.
        test::SetField(*share, "m_camera", engine::Ref<engine::Camera>(camera));
        world.Step(1.0 / 60.0);
    }

    engine::World world;
    // Declared after the world it is built from, so it is also destroyed before it.
    engine::World::Scope scope{world};
    engine::Camera* camera = nullptr;
    CameraShare* share = nullptr;
};

TEST_F(CameraShareTest, TheRenderTextureHasTheScreensSizeSixteenDepthBitsAndArgbColour) {
    engine::RenderTexture* given = nullptr;
    // The callback runs during the call, so the texture can be checked without stepping a frame.
    share->CameraRenderTexture([&given](engine::RenderTexture* texture) { given = texture; });
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given, share->Render());
    EXPECT_EQ(camera->targetTexture.Get(), given);
    EXPECT_EQ(given->width(), engine::Screen::width());
    EXPECT_EQ(given->height(), engine::Screen::height());
    EXPECT_EQ(given->depth(), 16);
    EXPECT_EQ(given->format(), engine::RenderTextureFormat::ARGB32);
}

TEST_F(CameraShareTest, TwoRequestsBeforeThePictureArrivesGiveOnePicture) {
    share->CameraRenderTexture(nullptr);
    std::vector<engine::Texture2D*> first;
    std::vector<engine::Texture2D*> second;
    share->GetpixelsScreen([&first](engine::Texture2D* picture) { first.push_back(picture); });
    // The second request replaces the first one's callback: the first list stays empty and the
    // second gets the picture.
    share->GetpixelsScreen([&second](engine::Texture2D* picture) { second.push_back(picture); });
    EXPECT_TRUE(share->capture());
    world.Step(1.0 / 60.0);
    // The extra frame would reveal a second picture, which the size check below rules out.
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(share->capture());
    ASSERT_NE(second[0], nullptr);
    EXPECT_EQ(second[0]->width(), engine::Screen::width());
    EXPECT_EQ(second[0]->GetPixel(3, 3), camera->backgroundColor) << "headless: the clear colour";
    EXPECT_EQ(camera->targetTexture.Get(), share->Render()) << "the camera renders into its texture again";
}

// CameraRenderTexture is not called here, so the request cannot be served; it stays pending and
// the callback does not run.
TEST_F(CameraShareTest, WithoutARenderTextureNoPictureIsRead) {
    int pictures = 0;
    share->GetpixelsScreen([&pictures](engine::Texture2D*) { ++pictures; });
    world.Step(1.0 / 60.0);
    EXPECT_EQ(pictures, 0);
    EXPECT_TRUE(share->capture()) << "still pending";
}

}  // namespace
