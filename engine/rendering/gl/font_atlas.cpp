/*
 * Turns characters into glyph rectangles backed by one CPU-side pixel buffer. Find answers from a
 * cache keyed by character and size; a miss goes to Rasterise, which has FreeType render the
 * glyph, asks Place for room, copies the bitmap in and sets the dirty flag. TakeDirty hands that
 * flag over once, so its caller knows to upload the pixels again. Without a loaded face, sizes and
 * boxes are scaled from the pixel size instead.
 */
#include "engine/rendering/gl/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// The face belongs to the library, so it is released first; the null checks cover a load that
// stopped halfway.
struct FontAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
constexpr float kTexel = 1.0f / FontAtlas::kSize;
}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) : m_pixels(static_cast<std::size_t>(kSize) * kSize, 0) {
    // A solid 2x2 block at the origin serves the placeholder boxes.
    for (const int i : {0, 1, kSize, kSize + 1}) m_pixels[static_cast<std::size_t>(i)] = 255;
    m_glyphs.reserve(512);
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, fontFile.c_str(), 0, &face->face) != 0) {
        Log::Error("Cannot load font " + fontFile.string() + "; text draws as boxes");
        return;
    }
    // Kept only after both calls succeeded, so a non-null m_face means an open font; on failure
    // the local Face frees what was opened.
    m_face = std::move(face);
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::TakeDirty() { return std::exchange(m_dirty, false); }

const FontAtlas::Metrics& FontAtlas::MetricsFor(const int pixelSize) {
    if (const auto found = m_metrics.find(pixelSize); found != m_metrics.end()) return found->second;
    Metrics metrics{static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * 1.2f};
    if (m_face && FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        // FreeType gives these in 1/64 pixel: an ascender of 1216 is 19 pixels.
        metrics = {static_cast<float>(m_face->face->size->metrics.ascender) / 64.0f,
                   static_cast<float>(m_face->face->size->metrics.height) / 64.0f};
    }
    return m_metrics.emplace(pixelSize, metrics).first->second;
}

float FontAtlas::Ascent(const int pixelSize) { return MetricsFor(pixelSize).ascent; }

float FontAtlas::LineHeight(const int pixelSize) { return MetricsFor(pixelSize).lineHeight; }

// Pointers to cached glyphs stay good as the map grows, but the box is one member rewritten by
// each call, so read it before the next Find.
const Glyph* FontAtlas::Find(const char32_t character, const int pixelSize) {
    if (!m_face) {
        const float size = static_cast<float>(pixelSize);
        // The uv runs between the texel centres of the 2x2 block, so linear filtering reads solid
        // texels only. Size 20 gives a 12 by 14 box with an advance of 14.
        m_box = {{size * 0.6f, size * 0.7f}, {size * 0.05f, size * 0.7f}, size * 0.7f, {0.5f * kTexel, 0.5f * kTexel, 1.5f * kTexel, 1.5f * kTexel}};
        return character == U' ' ? nullptr : &m_box;
    }
    if (const auto found = m_glyphs.find(Key(character, pixelSize)); found != m_glyphs.end()) return &found->second;
    return Rasterise(character, pixelSize);
}

// Fills shelves left to right with a one-texel gap between glyphs. A first glyph of 10x12 lands at
// (1, 3) and the next at x = 12; if nothing taller joins, the shelf below starts at y = 3 + 12 + 1
// = 16.
bool FontAtlas::Place(const int width, const int height, int& x, int& y) {
    if (m_shelfX + width + 1 > kSize) {
        m_shelfX = 1;
        m_shelfY += m_shelfHeight + 1;
        m_shelfHeight = 0;
    }
    if (m_shelfY + height + 1 > kSize || width + 2 > kSize) return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += width + 1;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return true;
}

const Glyph* FontAtlas::Rasterise(const char32_t character, const int pixelSize) {
    MetricsFor(pixelSize);
    FT_Face face = m_face->face;
    // One face serves all sizes and cached metrics skip the size call, so the size is set again
    // before loading.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // A character the font lacks is remembered as an empty glyph, so it costs nothing next frame.
    if ((index == 0 && character != U' ') || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        return &m_glyphs.emplace(Key(character, pixelSize), Glyph{}).first->second;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    int x = 0, y = 0;
    if (!Place(width, height, x, y)) return nullptr;
    for (int row = 0; row < height; ++row) {
        // Rows in the bitmap are pitch bytes apart, which may differ from its width.
        const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy_n(source, width, m_pixels.begin() + static_cast<std::ptrdiff_t>((y + row) * kSize + x));
    }
    m_dirty = true;
    const Glyph glyph{{static_cast<float>(width), static_cast<float>(height)},
                      {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)},
                      static_cast<float>(slot->advance.x) / 64.0f,
                      {static_cast<float>(x) * kTexel, static_cast<float>(y) * kTexel,
                       static_cast<float>(x + width) * kTexel, static_cast<float>(y + height) * kTexel}};
    return &m_glyphs.emplace(Key(character, pixelSize), glyph).first->second;
}

}  // namespace engine
