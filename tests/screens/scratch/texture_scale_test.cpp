/*
 * Checks the texture resizer from its parts up to whole resizes: how rows are split into slices,
 * whether several slices give the same pixels as one, and which source pixels the point and
 * bilinear modes read. The resizes work in place, so a test that needs the source afterwards fills
 * a second texture in the same way. FillGradient supplies the patterned input, while the bilinear
 * tests use tiny hand-written textures whose results can be worked out on paper.
 */
#include "screens/scratch/texture_scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rendering/texture_2d.h"

namespace {

using engine::Color;
using engine::Texture2D;
using Slice = TextureScale::ThreadData;

// Copies the pixels into a vector, so that two textures can be compared in one assertion.
std::vector<Color> Pixels(const Texture2D& texture) { return {texture.GetPixels().begin(), texture.GetPixels().end()}; }

// Every pixel a different colour, alpha included, so any misplaced sample shows.
void FillGradient(Texture2D& texture) {
    const int width = texture.width();
    const int height = texture.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red identifies the column and green the row. At (3, 2), blue is (21 + 6) % 11 = 5,
            // giving 0.5, and alpha is 5 % 2 = 1.
            texture.SetPixel(x, y, {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height),
                                    static_cast<float>((x * 7 + y * 3) % 11) / 10.0f, static_cast<float>((x + y) % 2)});
        }
    }
}

TEST(TextureScaleSlices, SplitsRowsOverTheCoresWithTheLastSliceOnTheCaller) {
    // Each pair is a half-open range: the first row of a slice and the row after its last, so
    // neighbours share a number without sharing a row.
    struct Case {
        int cores;
        int newHeight;
        std::vector<std::pair<int, int>> rows;
    };
    const Case cases[] = {
        // Three workers take 0-49, 50-99 and 100-149; the caller 150-199.
        {4, 200, {{0, 50}, {50, 100}, {100, 150}, {150, 200}}},
        // The remainder of the division goes to the caller's slice.
        {4, 203, {{0, 50}, {50, 100}, {100, 150}, {150, 203}}},
        // Fewer rows than cores: one slice per row.
        {8, 3, {{0, 1}, {1, 2}, {2, 3}}},
        // One row or one core: the caller alone.
        {4, 1, {{0, 1}}},
        {1, 200, {{0, 200}}},
        {0, 10, {{0, 10}}},
    };
    for (const Case& c : cases) {
        const std::vector<Slice> slices = TextureScale::Slices(c.cores, c.newHeight);
        // Must stop the test on a mismatch, because the loop below indexes c.rows by the slice
        // number.
        ASSERT_EQ(slices.size(), c.rows.size()) << c.cores << " cores, " << c.newHeight << " rows";
        for (std::size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(slices[i].start, c.rows[i].first) << c.cores << " cores, slice " << i;
            EXPECT_EQ(slices[i].end, c.rows[i].second) << c.cores << " cores, slice " << i;
        }
    }
}

TEST(TextureScale, ThreadedResizeMatchesTheSingleThreadResizeExactly) {
    struct Case {
        int width, height, newWidth, newHeight;
        bool bilinear;
    };
    // The sizes cover shrinking and growing, with heights that four cores split evenly (200), with
    // a remainder (203 and 7) or into fewer slices than cores (3). Seven rows become 0-1, 1-2, 2-3
    // and 3-7.
    const Case cases[] = {
        {300, 200, 150, 200, true}, {300, 200, 150, 200, false}, {64, 48, 301, 203, true},
        {64, 48, 301, 203, false},  {17, 5, 9, 3, true},         {3, 3, 40, 7, false},
    };
    for (const Case& c : cases) {
        Texture2D single(c.width, c.height);
        Texture2D threaded(c.width, c.height);
        FillGradient(single);
        FillGradient(threaded);
        // The last argument is the number of cores; one core keeps the work in a single slice and
        // serves as the reference.
        TextureScale::ThreadedScale(single, c.newWidth, c.newHeight, c.bilinear, 1);
        TextureScale::ThreadedScale(threaded, c.newWidth, c.newHeight, c.bilinear, 4);
        EXPECT_EQ(threaded.width(), c.newWidth);
        EXPECT_EQ(threaded.height(), c.newHeight);
        // Exact equality, not a tolerance: a pixel's value must depend on its own coordinates and
        // not on the slice that computed it.
        EXPECT_EQ(Pixels(threaded), Pixels(single)) << c.width << "x" << c.height << " -> " << c.newWidth << "x"
                                                    << c.newHeight << (c.bilinear ? " bilinear" : " point");
    }
}

TEST(TextureScale, PointSamplesTheSourceAtRatioTimesTheNewCoordinate) {
    Texture2D texture(4, 2);
    // An untouched copy to compare with, since Point replaces the contents of texture.
    Texture2D source(4, 2);
    FillGradient(texture);
    FillGradient(source);
    TextureScale::Point(texture, 2, 4);
    // ratioX = 4 / 2 = 2, ratioY = 2 / 4 = 0.5: new (x, y) reads source (2x, y / 2).
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(texture.GetPixel(x, y), source.GetPixel(2 * x, y / 2)) << x << "," << y;
    }
    // Filling with SetPixel and the whole resize together leave one applied revision, so the
    // resize doesn't upload row by row.
    EXPECT_EQ(texture.appliedRevision(), 1u);
}

TEST(TextureScale, BilinearInterpolatesWithTheSizeMinusOneRatios) {
    Texture2D texture(2, 2);
    // Listed row by row from y = 0: red follows x, green follows y, and alpha is 0 at the origin
    // and 1 at the other three pixels.
    texture.SetPixels(std::vector<Color>{{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}});
    TextureScale::Bilinear(texture, 4, 4);
    // ratio = 1 / (4 / 1) = 0.25: new x 0..3 samples 0, 0.25, 0.5, 0.75 between the two columns.
    EXPECT_EQ(texture.GetPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(texture.GetPixel(2, 0).r, 0.5f);
    EXPECT_FLOAT_EQ(texture.GetPixel(2, 0).a, 0.5f);
    // The last new pixel samples at 0.75 and not at 1, so it doesn't reach the far source pixel's
    // full value.
    EXPECT_FLOAT_EQ(texture.GetPixel(3, 3).r, 0.75f);
    EXPECT_FLOAT_EQ(texture.GetPixel(3, 3).g, 0.75f);
    // x samples at 0.25 and y at 0.5. Row 0 gives alpha 0.25 and row 1 gives 1, so halfway between
    // them is 0.625.
    EXPECT_FLOAT_EQ(texture.GetPixel(1, 2).a, 1.0f - 0.75f * 0.5f);
}

TEST(TextureScale, BilinearOfASourceOnePixelAcrossRepeatsItsPixelsWithoutReadingPastThem) {
    Texture2D column(1, 3);
    column.SetPixels(std::vector<Color>{{0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1}});
    // The source width minus one is zero here, so each new x must fall on column 0, with no
    // right-hand neighbour to blend.
    TextureScale::Bilinear(column, 4, 3);
    for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(column.GetPixel(x, 0).r, 0.1f) << x;
    Texture2D row(3, 1);
    row.SetPixels(std::vector<Color>{{0, 0.1f, 0, 1}, {0, 0.2f, 0, 1}, {0, 0.3f, 0, 1}});
    TextureScale::Bilinear(row, 3, 5);
    // Compares rows with each other and not with a fixed value, as column 2 is itself a blend
    // along x.
    for (int y = 0; y < 5; ++y) EXPECT_FLOAT_EQ(row.GetPixel(2, y).g, row.GetPixel(2, 0).g) << y;
    Texture2D dot(1, 1);
    dot.SetPixel(0, 0, {0.5f, 0.5f, 0.5f, 1});
    TextureScale::Bilinear(dot, 3, 3);
    EXPECT_EQ(dot.GetPixel(2, 2), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(TextureScale, SizesBelowOneBecomeOne) {
    Texture2D texture(4, 4);
    FillGradient(texture);
    // Zero and a negative size are both raised to 1, even with four cores asked for.
    TextureScale::ThreadedScale(texture, 0, -2, true, 4);
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 1);
}

TEST(TextureScale, ColorLerpUnclampedExtrapolatesPastBothEnds) {
    const Color a{0, 0.5f, 1, 1};
    const Color b{1, 0.5f, 0, 0};
    // The formula is a + (b - a) * t per channel. At t = 2, red is 0 + 1 * 2 = 2 and blue is 1 - 1
    // * 2 = -1; green is equal in both colours and stays at 0.5.
    EXPECT_EQ(TextureScale::ColorLerpUnclamped(a, b, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(TextureScale::ColorLerpUnclamped(a, b, 2.0f), (Color{2, 0.5f, -1, -1}));
    EXPECT_EQ(TextureScale::ColorLerpUnclamped(a, b, -1.0f), (Color{-1, 0.5f, 2, 2}));
}

}  // namespace
