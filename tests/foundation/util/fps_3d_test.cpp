/*
 * Runs FPS3D at set frame lengths and reads the rate it writes into the text mesh on the same
 * object. The number formatting is tested apart from the world, as it depends only on the value.
 */
#include "foundation/util/fps_3d.h"

#include <gtest/gtest.h>

#include "engine/rendering/text_mesh.h"
#include "util_world.h"

namespace {

class FrameCounter : public util_test::UtilWorld {
protected:
    FrameCounter() {
        engine::GameObject* object = world.CreateGameObject("Fps");
        text = object->AddComponent<engine::TextMesh>();
        counter = object->AddComponent<FPS3D>();
        world.SetFrameDelta(1.0 / 30.0);
    }

    engine::TextMesh* text = nullptr;
    FPS3D* counter = nullptr;
};

TEST_F(FrameCounter, ShowsTheRateOfEachSecondWithTwoDecimals) {
    world.StepFrames(29);
    EXPECT_EQ(text->text, "");
    // 29 frames of 1/30 s stay short of a second and 31 go past it, so the test does not depend on
    // how the sum rounds at frame 30.
    world.StepFrames(2);
    EXPECT_EQ(text->text, "30.00");
    text->text.clear();
    world.StepFrames(30);
    EXPECT_EQ(text->text, "30.00");
}

TEST_F(FrameCounter, AtTimeScaleZeroTheLastTextStays) {
    world.StepFrames(31);
    ASSERT_EQ(text->text, "30.00");
    world.time().timeScale = 0.0;
    world.StepFrames(60);
    EXPECT_EQ(text->text, "30.00");
    // Without restarts the count would have passed 60 by now, so it keeps restarting while the
    // time scale is zero.
    EXPECT_LT(counter->count, 31) << "the count restarts every second";
    world.time().timeScale = 1.0;
    world.SetFrameDelta(1.0 / 60.0);
    // Just over two seconds at the new rate, so the last full second holds no slower frames.
    world.StepFrames(121);
    EXPECT_EQ(text->text, "60.00");
}

TEST(FrameCounterText, FormatsWithGroupsAndTwoDecimalsRoundedHalfAway) {
    struct Case {
        double value;
        const char* expected;
    };
    // 0.125 is exact in binary, a true tie, and rounds away from zero to 0.13. 999.995 becomes
    // 1,000.00, so rounding has to come before the digits are grouped.
    const Case cases[] = {
        {0.0, "0.00"},        {30.0, "30.00"},         {59.994, "59.99"},          {0.125, "0.13"},
        {999.995, "1,000.00"}, {1234.567, "1,234.57"}, {1234567.891, "1,234,567.89"}, {-1234.5, "-1,234.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(FPS3D::FormatN2(c.value), c.expected) << c.value;
}

}  // namespace
