#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file access. Failures are results (nullopt / false) and are logged with the path.
namespace FileSystem {

std::optional<std::string> ReadAllText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);

// Writes "<path>.tmp" next to the target, flushes it to disk and renames it over the target,
// so the target holds either its old or its new content, never a part. Missing parent folders
// are created.
bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
bool WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

bool Exists(const std::filesystem::path& path);
// True when the file is gone afterwards (a missing file is not an error).
bool Delete(const std::filesystem::path& path);
// True when the folder exists afterwards.
bool CreateDirectories(const std::filesystem::path& path);

}  // namespace FileSystem
}  // namespace engine
