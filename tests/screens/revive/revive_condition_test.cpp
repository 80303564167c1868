/*
 * Checks the rule that decides whether a run may offer a revive, and the parser for the record
 * that configures it. IsReviveAllowed offers in a fixed rhythm of runs and otherwise falls back on
 * the player's progress. The rhythm's starting point lives in a ReviveConditionOffset that the
 * caller passes to successive calls, so the order of calls and the choice of offset object affect
 * the result.
 */
#include "screens/revive/revive_condition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The runs of one app session (1st to 9th) in which the record offers the video when the
// progress test fails.
std::vector<int> OfferingRuns(const ReviveCondition& condition, const ReviveProgress& progress) {
    // One offset serves all nine runs, and run 1 comes first, because the first call fixes it.
    ReviveConditionOffset offset;
    std::vector<int> runs;
    for (int run = 1; run <= 9; ++run) {
        if (IsReviveAllowed(condition, offset, run, progress)) runs.push_back(run);
    }
    return runs;
}

// An endless run far below the stored best: only the rhythm can offer the video.
constexpr ReviveProgress kEarly{GameMode::Endless, 10.0f, 1000.0f, 0.0f};

TEST(ReviveCondition, TheIntervalRhythmStartsAtTheThirdRunOrAtTheFirst) {
    struct Case {
        const char* record;
        std::vector<int> runs;
    };
    // An interval of 2 leaves two runs between offers, so the period is 3: runs 3, 6, 9, or 1, 4,
    // 7 when it starts at the beginning. Interval 0 gives period 1, which is every run. Interval
    // -1 switches the offer off altogether, even with percentage 0, which would otherwise pass the
    // progress test. The -1 percentages keep that test from adding runs.
    const Case cases[] = {
        {R"({"gameInterval": 2, "endlessPercentage": -1, "reviveAtBeginning": false})", {3, 6, 9}},
        {R"({"gameInterval": 2, "endlessPercentage": -1, "reviveAtBeginning": true})", {1, 4, 7}},
        {R"({"gameInterval": 1, "endlessPercentage": -1})", {2, 4, 6, 8}},
        {R"({"gameInterval": -1, "endlessPercentage": 0})", {}},
        {R"({"gameInterval": 0, "endlessPercentage": -1})", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        const std::optional<ReviveCondition> condition = ReviveCondition::Parse(c.record);
        ASSERT_TRUE(condition) << c.record;
        EXPECT_EQ(OfferingRuns(*condition, kEarly), c.runs) << c.record;
    }
}

TEST(ReviveCondition, OutsideTheRhythmTheProgressTestDecides) {
    struct Case {
        const char* name;
        ReviveCondition condition;
        ReviveProgress progress;
        bool offered;
    };
    const ReviveCondition endlessHalf{2, 0.5f, -1.0f, false};
    const ReviveCondition missionHalf{2, -1.0f, 0.5f, false};
    // All cases use run 1 with interval 2, where the rhythm does not offer before run 3. The
    // threshold is inclusive: 500 of 1000 meets 0.5, 499 does not. A percentage of 0 passes at no
    // progress, while a negative one refuses even 5000 against a best of 1000.
    const Case cases[] = {
        {"endless below half the best", endlessHalf, {GameMode::Endless, 499.0f, 1000.0f, 0.0f}, false},
        {"endless at half the best", endlessHalf, {GameMode::Endless, 500.0f, 1000.0f, 0.0f}, true},
        {"endless percentage 0", {2, 0.0f, -1.0f, false}, {GameMode::Endless, 0.0f, 1000.0f, 0.0f}, true},
        {"endless percentage negative", {2, -1.0f, 0.0f, false}, {GameMode::Endless, 5000.0f, 1000.0f, 0.0f}, false},
        {"mission below half the third star", missionHalf, {GameMode::Mission, 0.0f, 0.0f, 0.49f}, false},
        {"mission at half the third star", missionHalf, {GameMode::Mission, 0.0f, 0.0f, 0.5f}, true},
        {"mission percentage 0", {2, -1.0f, 0.0f, false}, {GameMode::Mission, 0.0f, 0.0f, 0.0f}, true},
        {"another mode", {2, 0.0f, 0.0f, false}, {GameMode::Multiplayer, 0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        ReviveConditionOffset offset;
        EXPECT_EQ(IsReviveAllowed(c.condition, offset, 1, c.progress), c.offered) << c.name;
    }
}

TEST(ReviveCondition, TheOffsetIsFixedByTheFirstRecordOfTheWorld) {
    ReviveConditionOffset offset;
    const ReviveCondition atBeginning{2, -1.0f, -1.0f, true};
    EXPECT_TRUE(IsReviveAllowed(atBeginning, offset, 1, kEarly));
    EXPECT_EQ(offset.value, -1);
    // A later record without reviveAtBeginning keeps the fixed offset: the 4th run still offers.
    const ReviveCondition later{2, -1.0f, -1.0f, false};
    // With the offset at -1, run 4 counts as 3, a multiple of the period 3, while run 3 counts as
    // 2. Had the later record reset the offset, run 3 would offer instead.
    EXPECT_TRUE(IsReviveAllowed(later, offset, 4, kEarly));
    EXPECT_FALSE(IsReviveAllowed(later, offset, 3, kEarly));
    EXPECT_EQ(offset.value, -1);
}

TEST(ReviveCondition, ParseReadsTheRecordAndRefusesAnythingElse) {
    const std::optional<ReviveCondition> full = ReviveCondition::Parse(
        R"({"gameInterval": 3, "endlessPercentage": 0.75, "missionPercentage": 0.5, "reviveAtBeginning": true})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->gameInterval, 3);
    EXPECT_FLOAT_EQ(full->endlessPercentage, 0.75f);
    EXPECT_FLOAT_EQ(full->missionPercentage, 0.5f);
    EXPECT_TRUE(full->reviveAtBeginning);

    const std::optional<ReviveCondition> partial = ReviveCondition::Parse(R"({"gameInterval": 1, "other": "x"})");
    ASSERT_TRUE(partial) << "missing and unknown members are no error";
    // A missing percentage reads as 0, not -1, so the progress test is on for such a record.
    EXPECT_FLOAT_EQ(partial->endlessPercentage, 0.0f);
    EXPECT_FALSE(partial->reviveAtBeginning);

    // Types are strict: a quoted number, a fraction for the integer, a number for the flag and a
    // flag for a number are each refused, as are a root that is not an object and a missing
    // closing brace.
    for (const char* bad : {"not json", "[1, 2]", "3", R"({"gameInterval": "2"})", R"({"gameInterval": 1.5})",
                            R"({"reviveAtBeginning": 1})", R"({"endlessPercentage": true})", R"({"gameInterval": 2)"}) {
        EXPECT_FALSE(ReviveCondition::Parse(bad)) << bad;
    }
}

}  // namespace
