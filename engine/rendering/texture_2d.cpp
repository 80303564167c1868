/*
 * Keeps an image as a flat array of colours on the CPU, bottom row first, and converts it to and
 * from PNG bytes, whose rows run the other way. Loading decodes first, then fills a new texture
 * through the bounds-checked writer; encoding reads back through the edge-clamping reader. Edits
 * and resizes touch the array alone, and the revision counter that announces them moves only in
 * Apply.
 */
#include "engine/rendering/texture_2d.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/png_image.h"

namespace engine {

// Members initialise in declaration order, so the array is sized from the sizes already clamped:
// (0, 5) gives 1 x 5 and five clear pixels.
Texture2D::Texture2D(const int width, const int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color::clear()),
      m_key(std::string(kKeyPrefix) + std::to_string(GetInstanceID())) {}

std::unique_ptr<Texture2D> Texture2D::FromText(const std::string& path, std::string text) {
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::optional<RgbaImage> image = DecodePng(std::span<const std::uint8_t>(bytes, text.size()), path);
    if (!image) return nullptr;
    auto texture = std::make_unique<Texture2D>(image->width, image->height);
    // The file's rows go down from the top; the texture's go up from the bottom.
    for (int y = 0; y < image->height; ++y) {
        // In an image 3 rows high, y = 0 reads file row 2 and y = 2 reads file row 0.
        const std::size_t row = static_cast<std::size_t>(image->height - 1 - y) * static_cast<std::size_t>(image->width);
        for (int x = 0; x < image->width; ++x) {
            const std::size_t at = (row + static_cast<std::size_t>(x)) * 4;
            const std::span<const std::uint8_t> p(image->pixels.data() + at, 4);
            texture->SetPixel(x, y, Color::FromColor32({p[0], p[1], p[2], p[3]}));
        }
    }
    return texture;
}

bool Texture2D::SetPixels(const std::span<const Color> pixels) {
    // The array must stay width x height long, since the index arithmetic elsewhere relies on it.
    if (pixels.size() != m_pixels.size()) {
        Log::Warning("Texture2D: SetPixels got " + std::to_string(pixels.size()) + " pixels for a " +
                     std::to_string(m_width) + " x " + std::to_string(m_height) + " texture; ignored");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), m_pixels.begin());
    return true;
}

Color Texture2D::GetPixel(const int x, const int y) const {
    // With width 4, x = -1 reads column 0 and x = 9 reads column 3.
    const int column = std::clamp(x, 0, m_width - 1);
    const int row = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(column)];
}

void Texture2D::SetPixel(const int x, const int y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = color;
}

std::optional<std::vector<std::uint8_t>> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(m_pixels.size() * 4);
    // The file's rows go down from the top.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const Color32 c = GetPixel(x, y).ToColor32();
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return EncodePng(m_width, m_height, rgba);
}

// The assign may reallocate, so a span from GetPixels must not be kept across this call. The key
// and the applied revision stay as they were.
void Texture2D::Reinitialize(const int width, const int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color::clear());
}

void Texture2D::Apply() { ++m_appliedRevision; }

}  // namespace engine
