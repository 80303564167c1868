#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// An 8-bit RGBA image, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads a PNG file of any colour type as RGBA; absent (and logged with its path) when the
// file is missing or malformed.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& path);
// The same for the bytes of a PNG file; `name` names it in the log.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::string_view name);

// The bytes of a PNG file holding RGBA rows (from the top); absent (and logged) when the size
// does not match the pixels or the encoder fails.
std::optional<std::vector<std::uint8_t>> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// Writes RGBA rows (from the top) as a PNG, whole to a temporary file and renamed; false (and
// logged) on failure.
bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine
