/*
 * Checks the server log's file handling and its text formats. Append writes only to a file that
 * Create has made, and puts the local time before each message and a blank line after it. The
 * fixture pins the clock so that whole files can be compared.
 */
#include "net/server/server_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "support/temp_folder.h"

namespace {

// Binary mode keeps the line ends exactly as they were written.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The date must be a valid one, since the result is dereferenced unchecked.
std::int64_t Ticks(const engine::CivilDateTime& date) { return *engine::Clock::TicksFromDateTime(date); }

class ServerLogTest : public ::testing::Test {
protected:
    ServerLogTest() {
        // With no offset, the pinned UTC time is also the local time in the stamps.
        engine::Clock::SetLocalOffsetTicks(0);
        engine::Clock::SetUtcNowForTests(Ticks({2026, 12, 6, 8, 5, 9}));
    }

    test::TempFolder folder;

private:
    const engine::ClockScope m_clock;
};

TEST_F(ServerLogTest, LinesAreDroppedUntilTheFileExists) {
    const auto path = folder.path() / "serverlogs" / "log-";
    EXPECT_FALSE(ServerLog::Append(path, "dropped"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(ServerLog::Append({}, "dropped"));

    // The test never makes the serverlogs folder itself; Create has to.
    ASSERT_TRUE(ServerLog::Create(path));
    EXPECT_TRUE(ServerLog::Append(path, "Player Accepted: Ann, SessionId: p"));
    EXPECT_TRUE(ServerLog::Append(path, "second"));
    EXPECT_EQ(Read(path), "12/06/2026 08:05:09: Player Accepted: Ann, SessionId: p\n\n12/06/2026 08:05:09: second\n\n");
    // Creating again keeps what is there.
    ASSERT_TRUE(ServerLog::Create(path));
    EXPECT_FALSE(Read(path).empty());
}

TEST(ServerLogText, DurationsAndDates) {
    const std::int64_t second = engine::Clock::kTicksPerSecond;
    EXPECT_EQ(ServerLog::FormatDuration(0), "00:00:00");
    EXPECT_EQ(ServerLog::FormatDuration(900 * second), "00:15:00");
    // 90061 seconds are 86400 + 3600 + 60 + 1, so one day and 01:01:01. The 5 extra ticks fill a
    // seven-digit fraction, which is left out when zero.
    EXPECT_EQ(ServerLog::FormatDuration(90'061 * second + 5), "1.01:01:01.0000005");
    EXPECT_EQ(ServerLog::FormatDuration(-61 * second), "-00:01:01");
    EXPECT_EQ(ServerLog::FormatDateTime(Ticks({2027, 1, 2, 23, 4, 5})), "01/02/2027 23:04:05");
}

}  // namespace
