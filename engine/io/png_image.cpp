/*
 * Converts between PNG data and tightly packed RGBA rows with libpng's simplified API. Both
 * readers only open their source and then share FinishRead, which checks the size, allocates and
 * decodes. Writing encodes the whole image in memory first and then hands the bytes to the atomic
 * file write.
 */
#include "engine/io/png_image.h"

#include <png.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace engine {

namespace {

// Bounds the pixel buffer: 16384 by 16384 at four bytes each is 1 GiB, which still fits 32-bit
// size arithmetic.
constexpr int kMaxSide = 16384;

// Checks the size and reads the pixels of an image whose header was read; frees it.
std::optional<RgbaImage> FinishRead(png_image& image, const std::string_view name) {
    // Checked before the buffer is sized, so a header alone cannot ask for a huge allocation.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        // Opening the image made libpng allocate its read state, which has to be released when
        // decoding is not going to run.
        png_image_free(&image);
        Log::Error("PNG of unsupported size: " + std::string(name));
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which derives the bytes per pixel from it; libpng
    // converts other colour types to this format.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, from the top. On success this call also
    // frees the read state.
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        Log::Error("Malformed PNG " + std::string(name) + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

}  // namespace

std::optional<RgbaImage> ReadPng(const std::filesystem::path& path) {
    png_image image{};
    // libpng refuses a structure whose version is not set.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("Cannot read PNG " + path.string() + ": " + image.message);
        return std::nullopt;
    }
    return FinishRead(image, path.string());
}

std::optional<RgbaImage> DecodePng(const std::span<const std::uint8_t> bytes, const std::string_view name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error("Cannot read PNG " + std::string(name) + ": " + image.message);
        return std::nullopt;
    }
    return FinishRead(image, name);
}

std::optional<std::vector<std::uint8_t>> EncodePng(const int width, const int height,
                                                   const std::span<const std::uint8_t> rgba) {
    // The product is taken in size_t so it cannot overflow int. A 2 by 2 image needs exactly 16
    // bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Cannot encode PNG: bad image size");
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The first pass only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("Cannot encode PNG: ") + image.message);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("Cannot encode PNG: ") + image.message);
        return std::nullopt;
    }
    // The second pass stores the number of bytes it really wrote in size, and the buffer is cut to
    // that.
    bytes.resize(size);
    return bytes;
}

bool WritePng(const std::filesystem::path& path, const int width, const int height,
              const std::span<const std::uint8_t> rgba) {
    // Encoding finishes before any file is touched, so a bad image leaves an existing file as it
    // was.
    const std::optional<std::vector<std::uint8_t>> bytes = EncodePng(width, height, rgba);
    if (!bytes) {
        Log::Error("Cannot write PNG " + path.string());
        return false;
    }
    return FileSystem::WriteAllBytesAtomic(path, *bytes);
}

}  // namespace engine
