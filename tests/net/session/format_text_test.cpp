/*
 * Checks that numbered placeholders take the argument at their index, may repeat or come out of
 * order, and otherwise stay as written.
 */
#include "net/session/format_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatText, ReplacesNumberedPlaceholdersAndKeepsTheRest) {
    EXPECT_EQ(FormatText("Player Accepted: {0}, SessionId: {1}", {"Ann", "p-1"}), "Player Accepted: Ann, SessionId: p-1");
    EXPECT_EQ(FormatText("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(FormatText("{2} {x} {} {", {"a"}), "{2} {x} {} {");
    EXPECT_EQ(FormatText("no placeholder", {}), "no placeholder");
}

}  // namespace
