#include "engine/rendering/texture_2d.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

Texture2D::Texture2D(const int width, const int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color::clear()),
      m_key(std::string(kKeyPrefix) + std::to_string(GetInstanceID())) {}

bool Texture2D::SetPixels(const std::span<const Color> pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::Warning("Texture2D: SetPixels got " + std::to_string(pixels.size()) + " pixels for a " +
                     std::to_string(m_width) + " x " + std::to_string(m_height) + " texture; ignored");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), m_pixels.begin());
    return true;
}

Color Texture2D::GetPixel(const int x, const int y) const {
    const int column = std::clamp(x, 0, m_width - 1);
    const int row = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(column)];
}

void Texture2D::SetPixel(const int x, const int y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = color;
}

void Texture2D::Reinitialize(const int width, const int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color::clear());
}

void Texture2D::Apply() { ++m_appliedRevision; }

}  // namespace engine
