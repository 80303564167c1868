/*
 * Follows a scratch brush from its setup through strokes, timing and reset. AddBrush builds the
 * mask from the cover, Drag clears alpha under the brush, and the tests compare the counter, the
 * mask's pixels and its applied revision. Positions are screen points; subtracting (100, 100)
 * gives the local pixel on the 20 x 10 mask.
 */
#include "screens/scratch/ui_brush.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scratch_surface_fixture.h"
#include "support/log_capture.h"

namespace {

using scratchtest::UIBrushTest;

TEST_F(UIBrushTest, TheMaskIsTheCoverResizedToTheRectangleAndShownWithTheMaterial) {
    const UIBrush& made = AddBrush();
    ASSERT_NE(made.mask(), nullptr);
    EXPECT_EQ(made.mask()->width(), 20);
    EXPECT_EQ(made.mask()->height(), 10);
    EXPECT_EQ(made.pixelNumber(), 200);
    // The far corner is checked because the 8 x 4 cover has to be stretched over the full 20 x 10
    // mask.
    EXPECT_EQ(made.mask()->GetPixel(19, 9).a, 1.0f);
    EXPECT_GE(made.mask()->appliedRevision(), 1u);
    EXPECT_EQ(image->texture2D.Get(), made.mask());
    EXPECT_EQ(made.material().GetTexture("_MainTex"), "Cover.png");
    EXPECT_EQ(made.material().GetTexture("_Mask"), made.mask()->key());
    EXPECT_EQ(made.material().GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(image->material, "UI/ScratchMask");
    EXPECT_NE(made.camera(), nullptr);
    EXPECT_EQ(made.rectTranformMask(), surface->GetComponent<engine::ui::RectTransform>());
    EXPECT_EQ(made.GetScrapingPercentage(), 0.0f);
}

TEST_F(UIBrushTest, ADragInsideScrapesUnderTheBrushAndCountsEachPixelOnce) {
    AddBrush();
    // Building the mask already applied it at least once, so the stroke is measured against this
    // value and not against zero.
    const std::uint64_t before = brush->mask()->appliedRevision();
    // Local (5, 3): the 2 x 2 brush lands on columns 4-5, rows 2-3.
    Drag({105.0f, 103.0f});
    EXPECT_EQ(brush->scrapingPixel(), 4);
    // 4 scraped pixels of 200 are 0.02: the result is a fraction, not a number out of 100.
    EXPECT_FLOAT_EQ(brush->GetScrapingPercentage(), 0.02f);
    EXPECT_EQ(brush->mask()->GetPixel(4, 2).a, 0.0f);
    EXPECT_EQ(brush->mask()->GetPixel(6, 2).a, 1.0f);
    EXPECT_GT(brush->mask()->appliedRevision(), before) << "every stroke uploads the mask";
    EXPECT_TRUE(brush->isPaint());
    Drag({105.0f, 103.0f});
    // The same four pixels are already clear, so they don't count again.
    EXPECT_EQ(brush->scrapingPixel(), 4);
    EXPECT_FALSE(brush->isPaint()) << "a stroke that scrapes nothing ends the painting at once";
}

TEST_F(UIBrushTest, APointerOutsideTheRectangleScrapesNothing) {
    AddBrush();
    // One unit left of the surface gives the fixed answer (-100, -100), which lies far off the
    // mask.
    EXPECT_EQ(brush->GetImagePosition({99.0f, 103.0f}), glm::vec2(-100.0f, -100.0f));
    EXPECT_EQ(brush->GetImagePosition({110.0f, 103.5f}), glm::vec2(10.0f, 3.5f));
    Drag({130.0f, 103.0f});
    EXPECT_EQ(brush->scrapingPixel(), 0);
    // Half outside: the brush centred on the left edge scrapes only its inner column.
    Drag({100.0f, 105.0f});
    // The brush covers columns -1 and 0 and rows 4 and 5; column 0 alone is on the mask, which
    // leaves two pixels.
    EXPECT_EQ(brush->scrapingPixel(), 2);
}

TEST_F(UIBrushTest, PaintingEndsMoreThanPointFourSecondsAfterTheLastScrapingStroke) {
    AddBrush();
    Drag({105.0f, 103.0f});
    ASSERT_TRUE(brush->isPaint());
    // Three frames make 0.3 s, still within the limit; two more make 0.5 s and pass it.
    world.StepFrames(3);
    EXPECT_TRUE(brush->isPaint());
    world.StepFrames(2);
    EXPECT_FALSE(brush->isPaint());
}

TEST_F(UIBrushTest, ResetMakesAFreshMaskAndCounterKeepingThePixelCount) {
    AddBrush();
    Drag({105.0f, 103.0f});
    const engine::Texture2D* const old = brush->mask();
    // Copied as a string, so the comparison below doesn't read the old mask after Reset replaced
    // it.
    const std::string oldKey = old->key();
    brush->Reset();
    EXPECT_EQ(brush->scrapingPixel(), 0);
    EXPECT_EQ(brush->pixelNumber(), 200);
    ASSERT_NE(brush->mask(), nullptr);
    EXPECT_EQ(brush->mask()->GetPixel(4, 2).a, 1.0f);
    EXPECT_NE(brush->material().GetTexture("_Mask"), oldKey);
    EXPECT_EQ(image->texture2D.Get(), brush->mask());
    // The same spot counts again, because the fresh mask is opaque there.
    Drag({105.0f, 103.0f});
    EXPECT_EQ(brush->scrapingPixel(), 4);
}

TEST_F(UIBrushTest, ABrushSizeScalesTheBrushCopy) {
    AddBrush("Cover.png", 2.0f);
    Drag({105.0f, 105.0f});
    // Size 2 turns the 2 x 2 brush into 4 x 4, and around local (5, 5) it lies wholly inside the
    // surface.
    EXPECT_EQ(brush->scrapingPixel(), 16);
}

TEST_F(UIBrushTest, WithoutACoverItIsLoggedAndStrokesDoNothing) {
    // Starts before AddBrush, whose step is when the missing cover gets logged.
    test::LogCapture log;
    AddBrush("Missing.png");
    EXPECT_EQ(brush->mask(), nullptr);
    EXPECT_TRUE(log.Contains("Surface"));
    Drag({105.0f, 103.0f});
    EXPECT_EQ(brush->GetScrapingPercentage(), 0.0f);
    EXPECT_FALSE(brush->isPaint());
}

}  // namespace
