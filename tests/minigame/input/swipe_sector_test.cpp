/*
 * The three steps that turn a swipe into a direction are checked as plain functions, with no world
 * or input: the angle of the movement, the sector that angle falls in, and the length in
 * centimetres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigame/input/swipe_sector.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::SwipeAngle;
using Zorvik::MiniGame::SwipeCentimetres;
using Zorvik::MiniGame::SwipeSector;

struct SectorCase {
    float angle;
    Direction expected;
};

TEST(SwipeSector, SectorsAreRotatedClockwiseByTheDeltaAndBoundariesGiveNothing) {
    // With a delta of 25 the limits lie at 90 - 25 = 65, then 155, 245 and 335. Right therefore
    // runs from 335 through 0 to 65 and needs cases on both sides of the wrap.
    constexpr SectorCase kCases[] = {
        {0.0f, Direction::Right},   {60.0f, Direction::Right}, {64.9f, Direction::Right}, {65.0f, Direction::None},
        {70.0f, Direction::Up},     {90.0f, Direction::Up},    {154.9f, Direction::Up},   {155.0f, Direction::None},
        {180.0f, Direction::Left},  {244.9f, Direction::Left}, {245.0f, Direction::None}, {270.0f, Direction::Down},
        {334.9f, Direction::Down},  {335.0f, Direction::None}, {335.1f, Direction::Right}, {359.9f, Direction::Right},
    };
    for (const SectorCase& c : kCases) EXPECT_EQ(SwipeSector(c.angle, 25.0f), c.expected) << c.angle;
}

TEST(SwipeSector, AngleIsCounterClockwiseFromRightWithScreenYUp) {
    EXPECT_NEAR(SwipeAngle({1.0f, 0.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(SwipeAngle({0.0f, 1.0f}), 90.0f, 1e-4f);
    EXPECT_NEAR(SwipeAngle({-1.0f, 0.0f}), 180.0f, 1e-4f);
    // Angles run from 0 to 360, so straight down is 270 and not -90.
    EXPECT_NEAR(SwipeAngle({0.0f, -1.0f}), 270.0f, 1e-4f);
    EXPECT_NEAR(SwipeAngle({1.0f, -1.0f}), 315.0f, 1e-4f);
}

TEST(SwipeSector, DistanceIsPixelsOverDpiInCentimetres) {
    // 160 pixels at 160 dpi are one inch, 2.54 cm.
    EXPECT_NEAR(SwipeCentimetres({0.0f, 0.0f}, {160.0f, 0.0f}, 160.0f), 2.54f, 1e-5f);
    // The offset is 3 by 4, so 5 pixels long, and 5 / 254 * 2.54 = 0.05.
    EXPECT_NEAR(SwipeCentimetres({10.0f, 10.0f}, {13.0f, 14.0f}, 254.0f), 0.05f, 1e-6f);
}

}  // namespace
