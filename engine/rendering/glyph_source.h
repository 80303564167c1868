#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One rasterised character: its size and bearing (left edge and top above the baseline) in
// pixels, how far it moves the pen, and where it sits in the glyph atlas (u0, v0, u1, v1).
struct Glyph {
    glm::vec2 size{0.0f};
    glm::vec2 bearing{0.0f};
    float advance = 0.0f;
    glm::vec4 uv{0.0f};
};

// Glyph metrics for text layout at a pixel size; the window backend's font atlas answers them.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Null for a character the font cannot draw.
    virtual const Glyph* Find(char32_t character, int pixelSize) = 0;
    virtual float Ascent(int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
    // A point of the atlas that is fully covered, so plain-colour quads batch with text.
    virtual glm::vec2 SolidUv() const = 0;
};

}  // namespace engine
