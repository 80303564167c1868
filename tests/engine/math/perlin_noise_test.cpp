/*
 * Checks the statistical and structural promises of the noise: its range and spread, its fixed
 * value on integer coordinates, repeatability, smoothness and behaviour for huge inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/mathf.h"

namespace {

using engine::Mathf::PerlinNoise;

TEST(PerlinNoise, StaysInUnitRangeAndUsesMostOfIt) {
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The uneven steps sample many positions within lattice cells, on both sides of zero
            // in x. The assertions stop at the first bad value instead of reporting up to 40,000.
            const float n = PerlinNoise(i * 0.173f - 17.0f, j * 0.219f + 3.0f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

TEST(PerlinNoise, IsHalfOnLatticePointsAndVariesBetweenThem) {
    // On integer coordinates the gradient contributions vanish, leaving the centre of the output
    // range.
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(1.5f, 0.5f));
}

TEST(PerlinNoise, IsDeterministicAndContinuous) {
    EXPECT_EQ(PerlinNoise(12.34f, 56.78f), PerlinNoise(12.34f, 56.78f));
    for (float x = 0.0f; x < 4.0f; x += 0.05f) {
        EXPECT_NEAR(PerlinNoise(x, 1.3f), PerlinNoise(x + 0.001f, 1.3f), 0.01f) << x;
    }
}

TEST(PerlinNoise, HugeCoordinatesStayInRange) {
    // These coordinates exceed the range of a 32-bit int, so a direct cast to int would be
    // undefined.
    const float n = PerlinNoise(3e9f, -3e9f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
}

}  // namespace
