#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The dedicated server's log file: lines are appended only to a file that already exists, so
// the server creates it when it starts.
namespace ServerLog {

// Creates the file (and its folders) when it does not exist; false when it could not.
bool Create(const std::filesystem::path& path);
// Appends "{date and time}: {message}\n" and a line end; false (nothing written) when the path
// is empty or no file exists there.
bool Append(const std::filesystem::path& path, std::string_view message);

// "12/26/2026 08:05:09".
std::string FormatDateTime(std::int64_t ticks);
// "hh:mm:ss", with "d." before it from one day on and ".fffffff" after it for a part of a second.
std::string FormatDuration(std::int64_t ticks);

}  // namespace ServerLog
