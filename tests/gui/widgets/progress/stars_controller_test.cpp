/*
 * Checks the row of stars set at once and one after another. Waking the row hides its stars;
 * SetStars then sets the whole row, while SetStarsAnimated returns a coroutine that paces the
 * stars by their clips over the following frames.
 */
#include "gui/widgets/progress/stars_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "progress_fixture.h"

namespace {

using test::ProgressTest;
using Shown = std::vector<bool>;

TEST_F(ProgressTest, SetStarsShowsExactlyTheFirstQuantity) {
    Activate();
    // The cases share one row without a reset, so 1 after 9 also proves that surplus stars are
    // hidden again.
    const struct {
        int quantity;
        Shown shown;
    } cases[] = {{2, {true, true, false}}, {0, {false, false, false}}, {3, {true, true, true}}, {9, {true, true, true}},
                 {1, {true, false, false}}, {-1, {false, false, false}}};
    for (const auto& c : cases) {
        starsController->SetStars(c.quantity);
        EXPECT_EQ(ShownOf(stars), c.shown) << c.quantity;
    }
}

TEST_F(ProgressTest, StarsStartHiddenWhenTheRowWakes) {
    stars[0]->SetActive(true);
    Activate();
    EXPECT_EQ(ShownOf(stars), (Shown{false, false, false}));
}

TEST_F(ProgressTest, SetStarsAnimatedWaitsForEachStarsClipBeforeTheNext) {
    Activate();
    // The first star comes on within this call, before any step.
    const engine::Coroutine routine = starsController->SetStarsAnimated(2);
    std::vector<Shown> frames{ShownOf(stars)};
    for (int i = 0; i < 6; ++i) {
        world.Step();
        frames.push_back(ShownOf(stars));
    }
    // A 0.25 s clip plays for two frames of 1/8 s; the next star follows on the frame it stops.
    EXPECT_EQ(frames[0], (Shown{true, false, false}));
    EXPECT_EQ(frames[1], (Shown{true, false, false}));
    EXPECT_EQ(frames[2], (Shown{true, true, false}));
    EXPECT_EQ(frames[6], (Shown{true, true, false}));
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
