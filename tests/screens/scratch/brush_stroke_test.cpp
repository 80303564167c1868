#include "screens/scratch/brush_stroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;

constexpr Color kCover{0.5f, 0.5f, 0.5f, 1.0f};

// A 6 x 4 opaque mask; a 2 x 2 brush that scrapes (alpha 0) but for its upper-right pixel,
// which leaves a half alpha.
struct Surface {
    std::vector<Color> mask = std::vector<Color>(24, kCover);
    std::vector<Color> brush{{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0.5f}};

    int Stroke(int c0, int r0) { return BrushStroke(mask, 6, 4, brush, 2, 2, c0, r0); }
    float Alpha(int column, int row) const { return mask[static_cast<std::size_t>(row * 6 + column)].a; }
};

TEST(BrushStroke, ScrapesOnlyThePartOfTheBrushInsideTheMask) {
    struct Case {
        int c0, r0;
        int scraped;
    };
    const Case cases[] = {
        {2, 1, 3},    // wholly inside: three clear brush pixels, the half one counts nothing
        {-1, 1, 1},   // half off the left: only brush column 1 lands (rows 1 and 2; row 2 half)
        {5, 3, 1},    // the upper-right corner: one pixel inside
        {-1, -1, 0},  // only the brush's half pixel lands, on (0, 0)
        {6, 0, 0},    // off the right
        {0, 4, 0},    // off the top
        {-100, -100, 0},
    };
    for (const Case& c : cases) {
        Surface surface;
        EXPECT_EQ(surface.Stroke(c.c0, c.r0), c.scraped) << c.c0 << "," << c.r0;
    }
}

TEST(BrushStroke, WritesTheBrushAlphaAndNeverTouchesAPixelAlreadyClear) {
    Surface surface;
    EXPECT_EQ(surface.Stroke(2, 1), 3);
    EXPECT_EQ(surface.Alpha(2, 1), 0.0f);
    EXPECT_EQ(surface.Alpha(3, 2), 0.5f) << "a non-zero brush alpha replaces the mask's without counting";
    EXPECT_EQ(surface.mask[1 * 6 + 2].r, kCover.r) << "only alpha changes";
    // Again in the same place: the clear pixels stay clear and count no more; the half pixel
    // takes the half alpha again.
    EXPECT_EQ(surface.Stroke(2, 1), 0);
    EXPECT_EQ(surface.Alpha(3, 2), 0.5f);
    // With a clear brush pixel over it the half pixel is scraped and counted, once.
    EXPECT_EQ(surface.Stroke(3, 2), 3);
    EXPECT_EQ(surface.Alpha(3, 2), 0.0f);
    EXPECT_EQ(surface.Stroke(3, 2), 0);
}

TEST(BrushStroke, ABrushLargerThanTheMaskCoversItFromOutside) {
    std::vector<Color> mask(4, kCover);
    const std::vector<Color> brush(300 * 300, Color::clear());
    // The pointer outside the rectangle maps to (-100, -100); a brush over 200 pixels wide and
    // high still reaches the mask from there.
    EXPECT_EQ(BrushStroke(mask, 2, 2, brush, 300, 300, -100 - 150, -100 - 150), 4);
}

}  // namespace
