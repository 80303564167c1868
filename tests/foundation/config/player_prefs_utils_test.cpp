/*
 * Checks the form in which bools and 64-bit integers are kept in the prefs store, using
 * FilePlayerPrefs directly to inspect or plant the raw value.
 */
#include "foundation/config/player_prefs_utils.h"

#include <gtest/gtest.h>

#include "foundation/prefs/file_prefs_fixture.h"
#include "support/log_capture.h"

namespace {

using PlayerPrefsUtilsTest = test::FilePrefsFixture;

TEST_F(PlayerPrefsUtilsTest, BoolsAreOneOrZeroAndOnlyOneReadsTrue) {
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("x", true));
    PlayerPrefsUtils::SetBool("x", false);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("x", true));
    // Only 1 reads as true: 2 gives false, although it is not zero and the default is true.
    FilePlayerPrefs::SetInt("x", 2);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("x", true));
}

TEST_F(PlayerPrefsUtilsTest, LongsAreDecimalTextAndBadTextReadsTheDefault) {
    PlayerPrefsUtils::SetLong("t", 637'000'000'000'000'123);
    EXPECT_EQ(FilePlayerPrefs::GetString("t", ""), "637000000000000123");
    EXPECT_EQ(PlayerPrefsUtils::GetLong("t", 0), 637'000'000'000'000'123);
    EXPECT_EQ(PlayerPrefsUtils::GetLong("missing", -5), -5);
    const test::LogCapture log;
    // Leading digits are not salvaged: the result is the default 9, not 12, and the failure is
    // logged.
    FilePlayerPrefs::SetString("t", "12abc");
    EXPECT_EQ(PlayerPrefsUtils::GetLong("t", 9), 9);
    EXPECT_TRUE(log.Contains("not a 64-bit integer"));
}

}  // namespace
