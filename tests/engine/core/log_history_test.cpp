/*
 * Overfills the log's ring of recent lines and checks that a copy returns the newest ones, oldest
 * first.
 */
#include "engine/core/log_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

TEST(LogHistory, KeepsTheLatestLinesInOrderWhateverTheSink) {
    const test::LogCapture capture;
    // Writes five lines more than fit, so the oldest must give way.
    for (int i = 0; i < static_cast<int>(engine::Log::kRecentCapacity) + 5; ++i) engine::Log::Info("line " + std::to_string(i));
    engine::Log::Error("last");
    std::vector<engine::Log::Line> lines;
    engine::Log::CopyRecent(lines, 3);
    ASSERT_EQ(lines.size(), 3u);
    // The loop's last index is capacity + 4; the error follows it.
    const int newest = static_cast<int>(engine::Log::kRecentCapacity) + 4;
    EXPECT_EQ(lines[0].message, "line " + std::to_string(newest - 1));
    EXPECT_EQ(lines[1].message, "line " + std::to_string(newest));
    EXPECT_EQ(lines[2].message, "last");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    // Never more than the ring holds.
    engine::Log::CopyRecent(lines, 1000);
    // The vector still held three lines, so the exact size shows that copying replaces them.
    EXPECT_EQ(lines.size(), engine::Log::kRecentCapacity);
    EXPECT_EQ(lines.back().message, "last");
}

}  // namespace
