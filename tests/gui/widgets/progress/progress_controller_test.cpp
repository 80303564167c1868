#include "gui/widgets/progress/progress_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress_fixture.h"
#include "support/log_capture.h"

namespace {

using Shown = std::vector<bool>;

// A progress bar in star units over the fixture's bar and row.
class ProgressControllerTest : public test::ProgressTest {
protected:
    ProgressControllerTest() {
        progress = bar->AddComponent<ProgressController>();
        test::SetField(*progress, "m_sliderController", engine::Ref<SliderController>(controller));
        test::SetField(*progress, "m_starsController", engine::Ref<StarsController>(starsController));
    }

    // Runs `frames` frames, noting the frame (0 = the call's) at which each star came on and
    // the frame of the callback.
    void Run(const float points, const int frames) {
        progress->SetPoints(points, [this] { calledAt.push_back(frame); });
        Note();
        for (frame = 1; frame <= frames; ++frame) {
            world.Step();
            Note();
        }
    }
    void Note() {
        for (std::size_t i = 0; i < stars.size(); ++i) {
            if (stars[i]->activeSelf() && starAt[i] < 0) starAt[i] = frame;
        }
    }

    ProgressController* progress = nullptr;
    int frame = 0;
    std::vector<int> starAt = {-1, -1, -1};
    std::vector<int> calledAt;
};

TEST_F(ProgressControllerTest, StarsPopAsTheBarPassesThemAndTheCallbackComesOnArrival) {
    Activate();
    // Each frame adds 0.375 to the bar (1 s for the whole 3-star bar); the routine sees the
    // value of the frame before, so a star comes on a frame after the bar passes it.
    const struct {
        float points;
        std::vector<int> starAt;
        int calledAt;
    } cases[] = {
        {2.0f, {3, 6, -1}, 6},
        {3.0f, {3, 6, 8}, 8},
        // Above the bar's maximum: the bar stops at 3 and that counts as arriving.
        {5.0f, {3, 6, 8}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        starsController->DisableAllStars();
        starAt = {-1, -1, -1};
        calledAt.clear();
        controller->SetValue(0.0f);
        Run(c.points, 12);
        EXPECT_EQ(starAt, c.starAt);
        EXPECT_EQ(calledAt, (std::vector<int>{c.calledAt}));
    }
}

TEST_F(ProgressControllerTest, ArrivalAllowsForRoundingOfTheGlide) {
    // 0.3 + 1 × (1.6 − 0.3) is not 1.6 in floats.
    slider->SetMinValue(0.3f);
    Activate();
    Run(1.6f, 12);
    EXPECT_EQ(calledAt.size(), 1u);
}

TEST_F(ProgressControllerTest, WithoutASliderNothingStartsAndTheGapIsLogged) {
    Activate();
    test::LogCapture log;
    test::SetField(*progress, "m_sliderController", engine::Ref<SliderController>());
    Run(2.0f, 3);
    EXPECT_TRUE(calledAt.empty());
    EXPECT_TRUE(log.Contains("no slider"));
}

}  // namespace
