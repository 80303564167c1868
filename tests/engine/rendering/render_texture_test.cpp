/*
 * Creates render textures without a graphics backend and checks the values they keep, the unique
 * key each one gets, and what happens to the components that refer to one when it is destroyed.
 */
#include "engine/rendering/render_texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"

namespace {

using engine::RenderTexture;
using engine::RenderTextureFormat;

TEST(RenderTexture, KeepsItsSizeDepthAndFormatHeadless) {
    const RenderTexture texture(512, 256, 16, RenderTextureFormat::ARGB32);
    EXPECT_EQ(texture.width(), 512);
    EXPECT_EQ(texture.height(), 256);
    EXPECT_EQ(texture.depth(), 16);
    EXPECT_EQ(texture.format(), RenderTextureFormat::ARGB32);
    const RenderTexture plain(8, 8, 0);
    EXPECT_EQ(plain.depth(), 0);
    EXPECT_EQ(plain.format(), RenderTextureFormat::Default);
}

TEST(RenderTexture, ASizeBelowOneBecomesOne) {
    // Zero and negative sizes are both raised to 1, each dimension on its own.
    const RenderTexture texture(0, -3, 24);
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 1);
}

TEST(RenderTexture, EachTextureHasAKeyOfItsOwnThatNoDataPathCanTake) {
    // Both have the same size and depth, so the difference between the keys cannot come from
    // those.
    const RenderTexture first(4, 4, 0);
    const RenderTexture second(4, 4, 0);
    EXPECT_NE(first.key(), second.key());
    EXPECT_TRUE(first.key().starts_with(RenderTexture::kKeyPrefix));
    EXPECT_TRUE(second.key().starts_with(RenderTexture::kKeyPrefix));
}

TEST(RenderTexture, CamerasAndRawImagesLoseItWhenItIsReleased) {
    engine::World world;
    auto* const camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    auto* const image = world.CreateGameObject("Image")->AddComponent<engine::ui::RawImage>();
    // Held by a unique_ptr so that it can be destroyed while the camera and the image are still
    // alive.
    auto texture = std::make_unique<RenderTexture>(64, 64, 16, RenderTextureFormat::ARGB32);
    camera->targetTexture = texture.get();
    image->renderTexture = texture.get();
    EXPECT_EQ(camera->targetTexture.Get(), texture.get());
    // Neither component is told to let go; their references read as null once the texture is gone,
    // instead of dangling.
    texture.reset();
    EXPECT_EQ(camera->targetTexture.Get(), nullptr);
    EXPECT_EQ(image->renderTexture.Get(), nullptr);
}

}  // namespace
