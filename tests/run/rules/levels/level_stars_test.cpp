/*
 * Checks the arithmetic behind level stars with tables of cases: parsing three thresholds from
 * text, turning a quantity into progress from 0 to 3, and counting whole stars. The functions are
 * called directly, without a world or a level.
 */
#include "run/rules/levels/level_stars.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using LevelStars::Thresholds;

TEST(LevelStars, ParsesThreeDifferentWholeNumbersSortedAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<Thresholds> expected;
    };
    // Sorting happens after parsing, so "5;-10;15" gives -10, 5, 15. Duplicates are refused
    // wherever they stand, and an empty part counts as a part, which is why a trailing semicolon
    // spoils an otherwise good list.
    const Case cases[] = {
        {"30;10;20", Thresholds{10, 20, 30}},
        {"10;20;40", Thresholds{10, 20, 40}},
        {" 5 ; +10;15 ", Thresholds{5, 10, 15}},
        {"5;-10;15", Thresholds{-10, 5, 15}},
        {"10;10;20", std::nullopt},
        {"20;10;20", std::nullopt},
        {"10;20", std::nullopt},
        {"10;20;30;40", std::nullopt},
        {"10;20;30;", std::nullopt},
        {";10;20", std::nullopt},
        {";;", std::nullopt},
        {"", std::nullopt},
        {"a;b;c", std::nullopt},
        {"10;2x;30", std::nullopt},
        {"1.5;2;3", std::nullopt},
        {"10;20;99999999999", std::nullopt},
        {"+-5;10;20", std::nullopt},
        {"10,20,30", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelStars::ParseThresholds(c.text), c.expected) << c.text;
}

TEST(LevelStars, ProgressSumsTheReachedPartOfEachSpan) {
    struct Case {
        Thresholds thresholds;
        float quantity;
        std::optional<float> progress;
    };
    // With 10, 20, 40 the spans are 10, 10 and 20 wide, so 25 gives 1 + 1 + 5/20 = 2.25. Three
    // equal thresholds are taken as the width of each star instead: with 15, a quantity of 30
    // gives 30/15 = 2. Results stay within 0 and 3.
    const Case cases[] = {
        {{10, 20, 40}, 0.0f, 0.0f},
        {{10, 20, 40}, 5.0f, 0.5f},
        {{10, 20, 40}, 25.0f, 2.25f},
        {{10, 20, 40}, 40.0f, 3.0f},
        {{10, 20, 40}, 100.0f, 3.0f},
        {{10, 20, 40}, -5.0f, 0.0f},
        {{15, 15, 15}, 30.0f, 2.0f},
        {{15, 15, 15}, 60.0f, 3.0f},
        {{15, 15, 15}, -15.0f, 0.0f},
        // Neither rising nor all equal: progress stays as it was.
        {{20, 10, 30}, 25.0f, std::nullopt},
        {{10, 10, 30}, 25.0f, std::nullopt},
        // A span of zero width counts whole once reached, never as a division by zero.
        {{0, 5, 10}, -1.0f, 0.0f},
        {{0, 5, 10}, 0.0f, 1.0f},
        {{0, 5, 10}, 5.0f, 2.0f},
        {{0, 5, 10}, 10.0f, 3.0f},
        {{0, 0, 0}, 0.0f, 3.0f},
        {{0, 0, 0}, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> progress = LevelStars::Progress(c.quantity, c.thresholds);
        // Presence is compared first and stops the test on a mismatch, so both optionals hold a
        // value when they are dereferenced below.
        ASSERT_EQ(progress.has_value(), c.progress.has_value()) << c.quantity;
        if (progress) {
            EXPECT_FLOAT_EQ(*progress, *c.progress) << c.quantity;
        }
    }
}

TEST(LevelStars, NumberOfStarsFollowsTheThresholdsReached) {
    struct Case {
        float quantity;
        int stars;
    };
    const Thresholds thresholds{10, 20, 40};
    // A threshold counts as reached at its exact value, and stars are whole: 39 is nearly at the
    // third threshold and still gives 2.
    for (const Case& c : {Case{-1, 0}, Case{9.9f, 0}, Case{10, 1}, Case{19.9f, 1}, Case{20, 2}, Case{39, 2}, Case{40, 3},
                          Case{400, 3}}) {
        EXPECT_EQ(LevelStars::NumberOfStars(c.quantity, thresholds), c.stars) << c.quantity;
    }
}

}  // namespace
