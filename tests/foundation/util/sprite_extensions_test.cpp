/*
 * Checks that a sprite made from a texture spans all of it, and that a null texture yields a null
 * sprite and a single error line.
 */
#include "foundation/util/sprite_extensions.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(SpriteExtensions, CoversTheWholeTextureWithACentredPivot) {
    engine::Texture2D texture(256, 128);
    const std::unique_ptr<engine::Sprite> sprite = SpriteExtensions::Create(&texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), &texture);
    EXPECT_EQ(sprite->rect(), (engine::Rect{0.0f, 0.0f, 256.0f, 128.0f}));
    // The pivot is a fraction of the rect, not a pixel position.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
}

TEST(SpriteExtensions, AMissingTextureLogsAndGivesNone) {
    // Capturing starts before the call so that its line is recorded.
    const test::LogCapture log;
    EXPECT_EQ(SpriteExtensions::Create(nullptr), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Texture to Sprite is Null");
}

}  // namespace
