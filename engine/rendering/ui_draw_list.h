#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/rendering/glyph_source.h"
#include "engine/rendering/render_asset_ids.h"

namespace engine {

class GameObject;
class Texture2D;
class World;
class SpriteRenderer;
class TextMesh;
class Transform;
namespace ui {
class Canvas;
class Graphic;
class Image;
enum class TextAnchor;
}  // namespace ui

struct UiVertex {
    glm::vec3 position{0.0f};  // screen pixels (screen-space canvases) or world units
    glm::vec2 uv{0.0f};
    Color color;
};

// Consecutive triangles with one texture and one clip rectangle.
struct UiBatch {
    static constexpr int kGlyphAtlas = -1;
    // A RenderAssetIds texture (0: plain white), or kGlyphAtlas for text and, with a glyph
    // source, plain colour.
    int texture = 0;
    bool worldSpace = false;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
    int firstIndex = 0;
    int indexCount = 0;
    // 0 draws the colours, 1 their grey.
    float grayscale = 0.0f;
};

// The UI part of a frame built without touching the GPU: the root canvases and the nested ones
// that override sorting, by sorting order, each tree in hierarchy order; images (radial fills
// as fans), raw images (a render texture, else a pixel texture, else a file), texts and mesh texts as textured quads with the canvas groups' alpha,
// masks of screen-space canvases as clip rectangles; and the scene's 3D text meshes as
// world-space text and its sprite renderers as world-space unit squares. Buffers are kept between frames.
class UiDrawList {
public:
    explicit UiDrawList(RenderAssetIds& ids) : m_ids(ids) {}

    // Texts are skipped without a glyph source.
    void Build(const World& world, GlyphSource* glyphs);

    std::span<const UiVertex> vertices() const { return m_vertices; }
    std::span<const std::uint32_t> indices() const { return m_indices; }
    std::span<const UiBatch> batches() const { return m_batches; }
    // The CPU-pixel textures this frame shows, each once, with their texture ids.
    struct PixelTexture {
        int textureId;
        const Texture2D* texture;
    };
    std::span<const PixelTexture> pixelTextures() const { return m_pixelTextures; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };
    struct OrderedCanvas {
        int order;
        int sequence;
        const ui::Canvas* canvas;
    };
    struct Context {
        float alpha;
        bool clipped;
        Rect clip;
        bool worldSpace;
    };
    // The alpha and clip a nested canvas inherits from the objects above it.
    static Context InheritedContext(const ui::Canvas& canvas);
    static void ApplyAbove(const Transform* node, Context& context);
    static void ApplyGroup(const GameObject& object, Context& context);
    // The graphic of the object's enabled mask, if it has one.
    static const ui::Graphic* MaskGraphic(const GameObject& object);
    static void ApplyMask(const ui::Graphic& mask, Context& context);
    void Walk(const GameObject& object, Context context, const ui::Canvas* pass);
    void AddTextMesh(const TextMesh& textMesh);
    void AddSpriteRenderer(const SpriteRenderer& renderer);
    void AddRadialFill(const glm::mat4& toWorld, const Rect& rect, const ui::Image& image, const Color& color,
                       const Context& context);
    void AddFan(const glm::mat4& toWorld, const Rect& rect, std::span<const glm::vec2> points, const Color& color,
                int texture, const Context& context);
    void DrawGraphic(const ui::Graphic& graphic, const Context& context);
    void AddQuad(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& uv, const Color& color, int texture,
                 const Context& context);
    void AddQuad(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& uv, const Color& color,
                 std::string_view texture, const Context& context);
    void AddText(const glm::mat4& toWorld, float worldScale, const Rect& rect, std::string_view text, float fontSize,
                 ui::TextAnchor anchor, bool wrap, bool richText, const Color& color, const Context& context);
    void LayoutLines(int pixelSize, float scale, float maxWidth, bool wrap);
    void UseBatch(int texture, const Context& context);

    RenderAssetIds& m_ids;
    GlyphSource* m_glyphs = nullptr;
    // The grey share of the graphic being drawn.
    float m_grayscale = 0.0f;
    std::vector<OrderedCanvas> m_canvases;
    std::vector<const TextMesh*> m_textMeshes;
    std::vector<const SpriteRenderer*> m_spriteRenderers;
    std::vector<char32_t> m_characters;
    std::vector<Line> m_lines;
    std::vector<UiVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<UiBatch> m_batches;
    std::vector<PixelTexture> m_pixelTextures;
};

}  // namespace engine
