/*
 * Checks how a player's level and high score are packed into one int, unpacked again and refreshed
 * from the saved preferences. The score takes the low 22 bits and the level the ten bits above
 * them, so level 3 with score 1500 becomes 3 * 4194304 + 1500 = 12584412.
 */
#include "services/social/tovo_user_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/prefs/file_player_prefs.h"
#include "../support/services_fixture.h"

namespace {

using ZK::Facebook::TovoUserData;

constexpr int kIntMin = std::numeric_limits<int>::min();

TovoUserData Make(int level, int score) {
    TovoUserData data;
    data.SetCurrentLevel(level);
    data.SetHighScore(score);
    return data;
}

// A level fits from 0 to 1023 and a score from 0 to 4194303. When one of them is out of range the
// other is returned unshifted, so level 3 with score 4194304 gives plain 3, and when both are out
// of range the result is 0.
TEST(TovoUserData, PacksTheLevelAboveTheScore) {
    const struct {
        int level;
        int score;
        int packed;
    } cases[] = {
        {3, 1500, 3 * 4194304 + 1500},
        {1, 0, 4194304},
        {0, 7, 7},
        {511, 4194303, 2147483647},
        {512, 0, kIntMin},           // the top bit, kept by unsigned packing
        {1023, 4194303, -1},
        {1024, 5, 5},                // the level has no bits: the score stands alone
        {3, 4194304, 3},             // the score has no bits: the level stands alone
        {-1, 5, 5},
        {2, -1, 2},
        {5000, 5000000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.score);
        EXPECT_EQ(Make(c.level, c.score).GetData(), c.packed);
    }
}

TEST(TovoUserData, UnpacksLevelAndScoreWithLevelZeroReadAsOne) {
    const struct {
        int data;
        int level;
        int score;
    } cases[] = {
        {3 * 4194304 + 1500, 3, 1500},
        {0, 1, 0},
        {1500, 1, 1500},
        {-1, 1023, 4194303},
        {kIntMin, 512, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        TovoUserData data;
        data.SetData(c.data);
        EXPECT_EQ(data.currentLevel(), c.level);
        EXPECT_EQ(data.highScore(), c.score);
        // Level 0 is read as 1, so packing again adds one level: 1500 comes back as 4195804. The
        // other rows return unchanged.
        EXPECT_EQ(data.GetData(), c.data == 0 || c.data == 1500 ? c.data + 4194304 : c.data);
    }
}

TEST(TovoUserData, TheIdAndDataConstructorUnpacksTheData) {
    const TovoUserData data("user-1", 3 * 4194304 + 1500);
    EXPECT_EQ(data.userId(), "user-1");
    EXPECT_EQ(data.currentLevel(), 3);
    EXPECT_EQ(data.highScore(), 1500);
    EXPECT_EQ(data.userPicture(), nullptr);
}

class TovoUserDataPrefsTest : public test::ServicesFixture {};

TEST_F(TovoUserDataPrefsTest, UpdateDataReadsTheSavedHighScoreRoundedHalfToEvenAndTheLastLevel) {
    TovoUserData data;
    data.UpdateData();
    EXPECT_EQ(data.highScore(), 0);
    EXPECT_EQ(data.currentLevel(), 1);
    FilePlayerPrefs::SetFloat("HighScore", 2.5f);
    FilePlayerPrefs::SetInt("LastLevelComplete", 12);
    data.UpdateData();
    // A half goes to the even neighbour: 2.5 becomes 2, where rounding half up would give 3, while
    // 3.5 becomes 4.
    EXPECT_EQ(data.highScore(), 2);
    EXPECT_EQ(data.currentLevel(), 12);
    FilePlayerPrefs::SetFloat("HighScore", 3.5f);
    data.UpdateData();
    EXPECT_EQ(data.highScore(), 4);
}

}  // namespace
