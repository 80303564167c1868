#pragma once

#include <filesystem>

#include "engine/io/png_image.h"
#include "engine/rendering/texture_2d.h"

namespace engine {

// The texture's pixels as 8-bit RGBA rows from the top, the order of a PNG file.
RgbaImage ToRgbaImage(const Texture2D& texture);
// Writes the texture as a PNG file (whole, through a temporary file); false (logged) on failure.
bool EncodeToPNG(const Texture2D& texture, const std::filesystem::path& path);

}  // namespace engine
