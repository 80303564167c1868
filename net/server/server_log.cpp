/*
 * Writes time-stamped lines to a log file and formats tick counts as dates and durations. Create
 * has to succeed once before Append has any effect, since Append refuses to make the file itself.
 * No file stays open between calls: each Append opens the path, writes at its end and closes it
 * again.
 */
#include "net/server/server_log.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/format_text.h"
#include "engine/io/file_system.h"
#include "engine/time/clock.h"
#include "net/server/server_texts.h"

namespace ServerLog {

namespace {

std::string TwoDigits(const std::int64_t value) {
    char text[24];  // room for any 64-bit value
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

bool Create(const std::filesystem::path& path) {
    if (path.empty()) return false;
    // An existing file keeps its content, so a restarted server goes on at its end.
    if (engine::FileSystem::Exists(path)) return true;
    return engine::FileSystem::WriteAllTextAtomic(path, {});
}

bool Append(const std::filesystem::path& path, const std::string_view message) {
    std::error_code error;
    // The error_code overload reports a failed lookup as "not a regular file" instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    std::ofstream file(path, std::ios::app);
    const std::string now = FormatDateTime(engine::Clock::NowTicks());
    // The pattern ends in a newline of its own, so an empty line follows each entry.
    file << engine::FormatText(ServerTexts::kLogLine, {now, message}) << '\n';
    file.flush();
    return static_cast<bool>(file);
}

std::string FormatDateTime(const std::int64_t ticks) {
    const engine::CivilDateTime date = engine::Clock::DateTimeFromTicks(ticks);
    return TwoDigits(date.month) + "/" + TwoDigits(date.day) + "/" + std::to_string(date.year) + " " +
           TwoDigits(date.hour) + ":" + TwoDigits(date.minute) + ":" + TwoDigits(date.second);
}

std::string FormatDuration(const std::int64_t ticks) {
    const bool negative = ticks < 0;
    const auto raw = static_cast<std::uint64_t>(ticks);
    // Negating as unsigned also works for the smallest 64-bit value, whose positive counterpart
    // does not fit in a signed one.
    const std::uint64_t magnitude = negative ? 0 - raw : raw;
    const auto perSecond = static_cast<std::uint64_t>(engine::Clock::kTicksPerSecond);
    const std::uint64_t seconds = magnitude / perSecond;
    const std::uint64_t fraction = magnitude % perSecond;
    const std::uint64_t days = seconds / 86'400;
    std::string text = negative ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    // 90,061 seconds are one day, one hour, one minute and one second, giving "1.01:01:01".
    text += TwoDigits(static_cast<std::int64_t>(seconds / 3'600 % 24)) + ":" +
            TwoDigits(static_cast<std::int64_t>(seconds / 60 % 60)) + ":" +
            TwoDigits(static_cast<std::int64_t>(seconds % 60));
    if (fraction > 0) {
        char digits[24];
        // The zero padding keeps the place value: 5 ticks left over become ".0000005".
        std::snprintf(digits, sizeof digits, ".%07llu", static_cast<unsigned long long>(fraction));
        text += digits;
    }
    return text;
}

}  // namespace ServerLog
