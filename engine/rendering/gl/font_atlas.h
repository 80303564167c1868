#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/rendering/glyph_source.h"

namespace engine {

// Glyphs rasterised by FreeType on first use into one 8-bit atlas (shelf packed). A font that
// cannot be loaded is logged with its path; every character then draws as a solid box, so the
// fault is visible. When the atlas is full, new glyphs read as absent.
class FontAtlas : public GlyphSource {
public:
    static constexpr int kSize = 1024;
    // The free font of the Debian fonts-dejavu-core package.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FontAtlas(const std::filesystem::path& fontFile);
    ~FontAtlas() override;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph* Find(char32_t character, int pixelSize) override;
    float Ascent(int pixelSize) override;
    float LineHeight(int pixelSize) override;
    glm::vec2 SolidUv() const override { return glm::vec2(1.0f / kSize); }

    bool loaded() const { return m_face != nullptr; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // Set when glyphs were added since the last TakeDirty().
    bool TakeDirty();

private:
    struct Face;
    struct Metrics {
        float ascent;
        float lineHeight;
    };
    static std::uint64_t Key(char32_t character, int pixelSize) {
        return (static_cast<std::uint64_t>(pixelSize) << 32) | character;
    }
    const Metrics& MetricsFor(int pixelSize);
    bool Place(int width, int height, int& x, int& y);
    const Glyph* Rasterise(char32_t character, int pixelSize);

    std::unique_ptr<Face> m_face;
    std::vector<std::uint8_t> m_pixels;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::unordered_map<int, Metrics> m_metrics;
    Glyph m_box;  // the placeholder of a missing font
    int m_shelfX = 1, m_shelfY = 3, m_shelfHeight = 0;  // rows 0..1 hold the placeholder block
    bool m_dirty = true;
};

}  // namespace engine
