/*
 * Checks that a Texture2D keeps its pixels in one row-major array that starts at the bottom row,
 * and that this order holds through single reads and writes, whole-array replacement, resizing and
 * PNG conversion. PNG files store their top row first, so loading and encoding both have to flip
 * the rows, and the last two tests check one direction each. Input that can't be used, such as an
 * array of another length or a broken file, has to be refused with a log line.
 */
#include "engine/rendering/texture_2d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/png_image.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using engine::Color;
using engine::Texture2D;

TEST(Texture2D, StartsClearAtItsSizeWithSizesBelowOneMadeOne) {
    const Texture2D texture(3, 2);
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    ASSERT_EQ(texture.GetPixels().size(), 6u);
    for (const Color& pixel : texture.GetPixels()) EXPECT_EQ(pixel, Color::clear());
    // Each side is raised to 1 on its own, so 0 x -4 becomes 1 x 1 and the array still holds one
    // pixel.
    const Texture2D empty(0, -4);
    EXPECT_EQ(empty.width(), 1);
    EXPECT_EQ(empty.height(), 1);
    EXPECT_EQ(empty.GetPixels().size(), 1u);
}

TEST(Texture2D, PixelsAreRowMajorFromTheBottomRow) {
    Texture2D texture(3, 2);
    texture.SetPixel(2, 1, {1, 0, 0, 1});
    texture.SetPixel(0, 1, {0, 1, 0, 1});
    // The index is y * width + x: (2, 1) in a texture 3 wide is element 5, and (0, 1) is element
    // 3.
    EXPECT_EQ(texture.GetPixels()[1 * 3 + 2], (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture.GetPixels()[1 * 3 + 0], (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture.GetPixel(2, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
}

TEST(Texture2D, ReadsOutsideClampToTheEdgeAndWritesOutsideAreIgnored) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, {0.5f, 0.5f, 0.5f, 1});
    struct Case {
        int x, y;
    };
    // Each axis clamps by itself: (5, 5), (1, 9) and (7, 1) all land on (1, 1), the one painted
    // pixel, while (-3, -3) below lands on the clear (0, 0).
    for (const Case c : {Case{5, 5}, Case{1, 9}, Case{7, 1}}) {
        EXPECT_EQ(texture.GetPixel(c.x, c.y), (Color{0.5f, 0.5f, 0.5f, 1})) << c.x << "," << c.y;
    }
    EXPECT_EQ(texture.GetPixel(-3, -3), Color::clear());
    const std::vector<Color> before(texture.GetPixels().begin(), texture.GetPixels().end());
    // Each write misses by one step over a different edge. If writes clamped as reads do, (2, 0)
    // would paint (1, 0) white and the pixels would differ from the copy taken before.
    for (const Case c : {Case{-1, 0}, Case{0, -1}, Case{2, 0}, Case{0, 2}}) texture.SetPixel(c.x, c.y, Color::white());
    EXPECT_EQ(std::vector<Color>(texture.GetPixels().begin(), texture.GetPixels().end()), before);
}

TEST(Texture2D, SetPixelsReplacesAllOrRefusesAnArrayOfAnotherSize) {
    Texture2D texture(2, 1);
    const std::vector<Color> two{{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    EXPECT_TRUE(texture.SetPixels(two));
    EXPECT_EQ(texture.GetPixel(1, 0), (Color{0, 0, 1, 0.5f}));
    test::LogCapture log;
    const std::vector<Color> three(3, Color::white());
    EXPECT_FALSE(texture.SetPixels(three));
    EXPECT_TRUE(log.Contains("SetPixels"));
    // The refused call must not have written anything: the red pixel of the earlier two-pixel
    // array is still there.
    EXPECT_EQ(texture.GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

TEST(Texture2D, ReinitializeTakesTheNewSizeWithClearPixels) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::white());
    texture.Reinitialize(5, 3);
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.height(), 3);
    ASSERT_EQ(texture.GetPixels().size(), 15u);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    texture.Reinitialize(0, 0);
    EXPECT_EQ(texture.GetPixels().size(), 1u);
}

TEST(Texture2D, ApplyCountsRevisionsAndKeysAreUniqueGeneratedNames) {
    Texture2D first(1, 1);
    const Texture2D second(1, 1);
    EXPECT_EQ(first.appliedRevision(), 0u);
    first.Apply();
    first.Apply();
    EXPECT_EQ(first.appliedRevision(), 2u);
    EXPECT_EQ(second.appliedRevision(), 0u);
    EXPECT_TRUE(first.key().starts_with(Texture2D::kKeyPrefix));
    EXPECT_NE(first.key(), second.key());
}

TEST(Texture2D, LoadsFromAPngResourceWithItsFirstFileRowAtTheTop) {
    const test::DataFolder data;
    // A 2 x 2 file: a red and a half-clear green pixel on top, black and white below.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 255, 255, 255, 255, 255};
    ASSERT_TRUE(engine::WritePng(data.path() / "Cover.png", 2, 2, rgba));
    data.Write("Broken.png", "not a png");
    engine::World world;
    const Texture2D* const texture = world.resources().Load<Texture2D>("Cover.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    // Alpha 128 is 128/255, about 0.502 rather than 0.5, so the expected colour is built from
    // bytes too.
    EXPECT_EQ(texture->GetPixel(1, 1), Color::FromColor32({0, 255, 0, 128}));
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(1, 0), Color::white());
    EXPECT_EQ(world.resources().Load<Texture2D>("Cover.png"), texture) << "cached";
    test::LogCapture log;
    EXPECT_EQ(world.resources().Load<Texture2D>("Broken.png"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.png"));
}

TEST(Texture2D, EncodesItsTopRowFirstAsAPng) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 1, Color{1, 0, 0, 1});
    texture.SetPixel(1, 1, Color{0, 1, 0, 0.5f});
    texture.SetPixel(0, 0, Color{0, 0, 0, 1});
    // Channels outside 0..1 are held to the range when encoded: 2 comes out as 255 and -1 as 0.
    // The 0.5 alpha above becomes 128, as 127.5 rounds up.
    texture.SetPixel(1, 0, Color{2, -1, 1, 1});
    const std::optional<std::vector<std::uint8_t>> bytes = texture.EncodeToPNG();
    ASSERT_TRUE(bytes.has_value());
    const std::optional<engine::RgbaImage> decoded = engine::DecodePng(*bytes, "memory");
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 2);
    ASSERT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 255, 255, 0, 255, 255}));
}

}  // namespace
