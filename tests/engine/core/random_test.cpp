/*
 * Tests the seeded random generator and the static Random functions that draw from the current
 * world's generator. Fixed seeds make the runs repeatable, so exact sequences can be compared and
 * the loose bounds on counts do not flicker. Further tests cover range ends, geometric draws and
 * the separation of streams between worlds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/world.h"

namespace {

using engine::RandomGenerator;

TEST(RandomGenerator, SeedGivesAFixedXorshift128Sequence) {
    // Computed independently from the published xorshift128 step and the seeding rule.
    RandomGenerator random(42);
    const std::array<std::uint32_t, 5> expected = {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u};
    for (const std::uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);

    random.InitState(-7);
    EXPECT_EQ(random.NextUInt(), 2253860592u);
    EXPECT_EQ(random.NextUInt(), 3560950474u);
}

TEST(RandomGenerator, SameSeedSameStreamDifferentSeedDifferentStream) {
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator c(1235);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const float value = a.value();
        EXPECT_EQ(value, b.value());
        EXPECT_EQ(a.Range(-5, 5), b.Range(-5, 5));
        EXPECT_EQ(a.onUnitSphere(), b.onUnitSphere());
        // The third generator draws just once per round, so it differs in seed and in pace; a few
        // chance matches are allowed for.
        if (value != c.value()) ++differences;
    }
    EXPECT_GT(differences, 90);
}

TEST(RandomGenerator, UnitMappingIncludesBothEnds) {
    EXPECT_EQ(RandomGenerator::ToUnit(0u), 0.0f);
    // The expected results follow the low 23 bits alone: 0xFFFFFFFF has them all set and gives 1,
    // 0xFF800000 has them all clear and gives 0.
    EXPECT_EQ(RandomGenerator::ToUnit(0x007FFFFFu), 1.0f);
    EXPECT_EQ(RandomGenerator::ToUnit(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(RandomGenerator::ToUnit(0xFF800000u), 0.0f);
    EXPECT_GT(RandomGenerator::ToUnit(1u), 0.0f);
    EXPECT_LT(RandomGenerator::ToUnit(0x007FFFFEu), 1.0f);
}

TEST(RandomGenerator, IntRangeExcludesItsMaximum) {
    RandomGenerator random(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int value = random.Range(2, 5);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 5);
        ++counts[value - 2];
    }
    // 3000 draws over three values average 1000 each, so 800 leaves room for chance.
    for (const int count : counts) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(4, 4), 4);
    // An empty or reversed int range gives back its first argument.
    EXPECT_EQ(random.Range(4, 1), 4);
    // The span here is 2^32 - 1, which overflows an int if computed as one.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomGenerator, FloatRangeIncludesBothEnds) {
    RandomGenerator random(99);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
    }
    EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);
    // With its ends swapped the float version must still land between them, unlike the int
    // version.
    const float reversed = random.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(RandomGenerator, GeometricDrawsLieWhereTheySay) {
    RandomGenerator random(5);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(engine::SqrMagnitude(random.insideUnitCircle()), 1.0f);
        EXPECT_LE(engine::SqrMagnitude(random.insideUnitSphere()), 1.0f);
        // Unit length is subject to float rounding, so these two checks need a tolerance.
        EXPECT_NEAR(engine::Magnitude(random.onUnitSphere()), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(random.rotation()), 1.0f, 1e-5f);
    }
}

TEST(RandomGenerator, OnUnitSphereCoversEveryOctant) {
    RandomGenerator random(11);
    std::array<int, 8> octants{};
    for (int i = 0; i < 4000; ++i) {
        const engine::Vector3 v = random.onUnitSphere();
        // Each positive axis sets one bit: signs (+, -, +) count in slot 1 + 4 = 5.
        ++octants[(v.x > 0 ? 1 : 0) | (v.y > 0 ? 2 : 0) | (v.z > 0 ? 4 : 0)];
    }
    // An even spread would put 500 of the 4000 draws in each octant.
    for (const int count : octants) EXPECT_GT(count, 400);
}

TEST(Random, TheCurrentWorldsStreamIsReproducibleAfterInitState) {
    // Not used by name, but it supplies the stream behind the static calls below.
    const engine::World world;
    engine::Random::InitState(42);
    const float first = engine::Random::value();
    const int second = engine::Random::Range(0, 100);
    const engine::Vector3 third = engine::Random::insideUnitSphere();

    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::value(), first);
    EXPECT_EQ(engine::Random::Range(0, 100), second);
    EXPECT_EQ(engine::Random::insideUnitSphere(), third);

    RandomGenerator same(42);
    EXPECT_EQ(same.value(), first);
}

TEST(Random, EachWorldDrawsFromItsOwnStream) {
    engine::World first;
    engine::World second;
    first.random().InitState(7);
    second.random().InitState(7);
    float drawn = 0.0f;
    {
        // Makes the first world current until the block ends; the second draw in it moves that
        // stream further on.
        const engine::World::Scope scope(first);
        drawn = engine::Random::value();
        engine::Random::value();
    }
    // On a shared stream this would be the third draw after seeding, not the first, and would not
    // match.
    const engine::World::Scope scope(second);
    EXPECT_EQ(engine::Random::value(), drawn) << "draws in the first world leave the second's stream alone";
}

}  // namespace
