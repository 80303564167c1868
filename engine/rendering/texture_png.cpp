/*
 * Turns a texture's bottom-up float colours into top-down 8-bit RGBA and hands the result to the
 * PNG writer. The pixels are read through a view of the texture's own storage, so the texture must
 * not be resized during the conversion.
 */
#include "engine/rendering/texture_png.h"

#include <cstdint>
#include <vector>

namespace engine {

RgbaImage ToRgbaImage(const Texture2D& texture) {
    const int width = texture.width();
    const int height = texture.height();
    const auto pixels = texture.GetPixels();
    RgbaImage image{width, height, std::vector<std::uint8_t>(pixels.size() * 4)};
    // The texture's rows go up from the bottom; the image's go down from the top.
    for (int y = 0; y < height; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // With height 4, texture row 0 lands in image row 3 and row 3 in row 0.
        const std::size_t to = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const Color32 c = pixels[from + static_cast<std::size_t>(x)].ToColor32();
            std::uint8_t* const out = image.pixels.data() + (to + static_cast<std::size_t>(x)) * 4;
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    return image;
}

bool EncodeToPNG(const Texture2D& texture, const std::filesystem::path& path) {
    const RgbaImage image = ToRgbaImage(texture);
    return WritePng(path, image.width, image.height, image.pixels);
}

}  // namespace engine
