#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/resources/asset.h"

namespace engine {

// An image of a size in pixels with its pixels on the CPU: rows from the bottom, index =
// row x width + column, every pixel clear when made. Changes reach the GPU only through
// `Apply`; headless nothing reads the applied revision, so Apply does nothing visible there.
// Main thread only. Loaded by Resources from a PNG file named with its extension.
class Texture2D : public Asset {
public:
    // Sizes below 1 become 1.
    Texture2D(int width, int height);
    // The pixels of a PNG file's bytes; null (logged) when they are not a readable PNG.
    static std::unique_ptr<Texture2D> FromText(const std::string& path, std::string text);

    int width() const { return m_width; }
    int height() const { return m_height; }

    std::span<const Color> GetPixels() const { return m_pixels; }
    // Replaces every pixel; an array of another size is logged and ignored (false).
    bool SetPixels(std::span<const Color> pixels);
    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // A pixel outside the texture is ignored.
    void SetPixel(int x, int y, const Color& color);
    // The pixels as the bytes of a PNG file, each channel rounded to a byte; absent (logged)
    // when the encoder fails.
    std::optional<std::vector<std::uint8_t>> EncodeToPNG() const;
    // A new size with every pixel clear (sizes below 1 become 1); not uploaded until `Apply`.
    void Reinitialize(int width, int height);

    // Hands the current pixels to the window, which uploads them to its GL texture before it
    // next draws this texture.
    void Apply();
    // Grows with every `Apply`; 0 until the first.
    std::uint64_t appliedRevision() const { return m_appliedRevision; }

    // The texture's name among the draw lists' texture paths: unique to this texture, never a file.
    const std::string& key() const { return m_key; }
    // The key prefix that no data path can take.
    static constexpr std::string_view kKeyPrefix = "#Texture2D/";

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
    std::uint64_t m_appliedRevision = 0;
    std::string m_key;
};

}  // namespace engine
