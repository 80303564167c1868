/*
 * Flattens a world's UI, 3D texts and sprites into one vertex array, one index array and a list of
 * batches to be drawn in order. Build collects the components, emits sprites, then text meshes,
 * then the sorted canvases, whose trees Walk descends with a context of alpha, clip and space.
 * Shapes end up in AddQuad or AddFan, which call UseBatch before they append, so that a change of
 * texture, clip, space or grey starts a new batch. The current glyph source and grey share are
 * members, and must be set before anything is emitted.
 */
#include "engine/rendering/ui_draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/material.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// UV rectangles here hold two corners, (u0, v0, u1, v1), not a corner and a size.
constexpr glm::vec4 kFullUv{0.0f, 0.0f, 1.0f, 1.0f};
constexpr std::string_view kGrayscaleAmount = "_GrayscaleAmount";

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet give a zero size, not a negative one: spans 0..10 and 20..30 give
    // x = 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen rectangle around a rect transform's world corners.
Rect ScreenBounds(const ui::RectTransform& rect) {
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    // Depth is dropped and the box is axis-aligned, so a rotated rectangle gets bounds larger than
    // itself.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Decodes one UTF-8 sequence at `i`, moving past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(const std::string_view text, std::size_t& i) {
    // The cast to unsigned matters: with a signed char, bytes from 0x80 up would be negative and
    // pass the ASCII test below. The caller must make sure that `i` is inside the text.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // The lead byte gives the number of continuation bytes; 0x80 to 0xBF can't lead a sequence and
    // gives -1.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return U'\uFFFD';
    // Keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. For C3 A9, 0xC3
    // & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t value = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const unsigned char next = byte(i++);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

// Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 bottom .. 1 top) placement.
glm::vec2 AnchorFactors(const ui::TextAnchor anchor) {
    // Relies on the enum running left to right and then from the top row down: index 5 gives 5 % 3
    // = 2 and 5 / 3 = 1, so (1, 0.5), the middle of the right side.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

// A text mesh's world units per font pixel at character size 1, and the size of fontSize 0.
constexpr float kTextMeshUnitsPerPixel = 0.1f;
constexpr int kTextMeshDefaultFontSize = 13;

constexpr float kArcPi = 3.14159265358979f;
constexpr float kWorldTextMinPixels = 64.0f;

// Where a radial fill turns about (in the rect's 0..1 square), the angle its clockwise fill starts
// from (radians, anticlockwise from +x) and the angle it sweeps.
struct RadialSector {
    glm::vec2 pivot;
    float clockwiseStart;
    float range;
};

RadialSector SectorOf(const ui::FillMethod method, const int origin) {
    // Wraps any origin into 0..3, negative ones too, so the table lookups stay in range: -1
    // becomes 3 and 5 becomes 1.
    const int o = ((origin % 4) + 4) % 4;
    const float quarter = kArcPi * 0.5f;
    switch (method) {
        case ui::FillMethod::Radial90: {
            // Origins: bottom left, top left, top right, bottom right; the start edge is the
            // corner's diagonal turned 45 degrees anticlockwise.
            constexpr std::array<glm::vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            constexpr std::array<float, 4> diagonals{0.25f, -0.25f, -0.75f, 0.75f};
            // Bottom left: (0.25 + 0.25) pi is straight up, and a clockwise quarter turn from
            // there ends at +x.
            return {corners[static_cast<std::size_t>(o)], (diagonals[static_cast<std::size_t>(o)] + 0.25f) * kArcPi, quarter};
        }
        case ui::FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge; the start is the inward normal turned 90 degrees.
            constexpr std::array<glm::vec2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
            constexpr std::array<float, 4> normals{0.5f, 0.0f, -0.5f, 1.0f};
            // Bottom edge: (0.5 + 0.5) pi points left, and half a turn clockwise through the top
            // ends pointing right.
            return {edges[static_cast<std::size_t>(o)], (normals[static_cast<std::size_t>(o)] + 0.5f) * kArcPi, kArcPi};
        }
        default: {
            // Origins: bottom, right, top, left of the centre.
            constexpr std::array<float, 4> starts{-0.5f, 0.0f, 0.5f, 1.0f};
            return {{0.5f, 0.5f}, starts[static_cast<std::size_t>(o)] * kArcPi, 2.0f * kArcPi};
        }
    }
}

// Where a ray from a point inside the unit square leaves it.
glm::vec2 SquareExit(const glm::vec2 from, const float angle) {
    // Takes the nearest of the two sides the ray is heading for. From the centre at angle 0 that
    // is x = 1 after t = 0.5, so the exit is (1, 0.5).
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    float t = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to an axis doesn't reach that axis's sides; skipping it also avoids a
        // division by almost zero.
        if (std::abs(direction[axis]) < 1e-6f) continue;
        const float bound = direction[axis] > 0.0f ? 1.0f : 0.0f;
        t = std::min(t, (bound - from[axis]) / direction[axis]);
    }
    // The clamp takes off rounding that would put the point just outside the square.
    return glm::clamp(from + direction * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace

void UiDrawList::Build(const World& world, GlyphSource* glyphs) {
    // Borrowed, not owned; the Add methods read it while the list is built.
    m_glyphs = glyphs;
    m_grayscale = 0.0f;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_pixelTextures.clear();
    m_canvases.clear();
    m_textMeshes.clear();
    m_spriteRenderers.clear();
    // One pass gathers pointers to the components, and nothing is emitted until it ends, so the
    // output order doesn't depend on how the three kinds are mixed in the world.
    world.ForEachLiveObject([this](GameObject& object) {
        const auto* canvas = object.GetComponent<ui::Canvas>();
        // A nested canvas that doesn't override sorting is left out here, because Walk reaches it
        // inside its parent's tree.
        if (canvas && canvas->isActiveAndEnabled() && (canvas->isRootCanvas() || canvas->overrideSorting)) {
            // The second field is the canvas's position in the visiting order, which settles ties
            // in the sort below.
            m_canvases.push_back({canvas->sortingOrder, static_cast<int>(m_canvases.size()), canvas});
        }
        const auto* textMesh = object.GetComponent<TextMesh>();
        if (textMesh && textMesh->isActiveAndEnabled()) m_textMeshes.push_back(textMesh);
        const auto* sprite = object.GetComponent<SpriteRenderer>();
        if (sprite && sprite->isActiveAndEnabled() && !sprite->sprite.empty()) m_spriteRenderers.push_back(sprite);
        return true;
    });
    for (const SpriteRenderer* sprite : m_spriteRenderers) AddSpriteRenderer(*sprite);
    for (const TextMesh* textMesh : m_textMeshes) AddTextMesh(*textMesh);
    // Equal orders keep the load order (std::sort, unlike stable_sort, allocates nothing).
    std::sort(m_canvases.begin(), m_canvases.end(), [](const OrderedCanvas& a, const OrderedCanvas& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const OrderedCanvas& entry : m_canvases) {
        Walk(entry.canvas->gameObject(), InheritedContext(*entry.canvas), entry.canvas);
    }
}

UiDrawList::Context UiDrawList::InheritedContext(const ui::Canvas& canvas) {
    // The space comes from the root canvas, and must be set before ApplyAbove because ApplyMask
    // reads it.
    Context context{1.0f, false, {}, !canvas.rootCanvas()->isScreenSpace()};
    // Starts at the parent: Walk applies the canvas's own group and mask, and starting at the
    // canvas itself would count its alpha twice.
    ApplyAbove(canvas.transform().parent(), context);
    return context;
}

void UiDrawList::ApplyAbove(const Transform* node, Context& context) {
    if (!node) return;
    // Recursing first applies the ancestors from the root down. A group that ignores its parents
    // can then discard what came from above while still being multiplied by those below it.
    ApplyAbove(node->parent(), context);
    ApplyGroup(node->gameObject(), context);
    if (const ui::Graphic* mask = MaskGraphic(node->gameObject())) ApplyMask(*mask, context);
}

void UiDrawList::ApplyGroup(const GameObject& object, Context& context) {
    if (const auto* group = object.GetComponent<ui::CanvasGroup>(); group && group->enabled()) {
        // A group of 0.5 under one of 0.5 gives 0.25, or 0.5 if the inner one ignores its parents.
        context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
    }
}

const ui::Graphic* UiDrawList::MaskGraphic(const GameObject& object) {
    const auto* mask = object.GetComponent<ui::Mask>();
    const auto* graphic = object.GetComponent<ui::Graphic>();
    // The graphic's own enabled flag isn't checked, so a disabled graphic still gives the mask its
    // rectangle.
    return mask && mask->MaskEnabled() && graphic && graphic->rectTransform() ? graphic : nullptr;
}

void UiDrawList::ApplyMask(const ui::Graphic& mask, Context& context) {
    // Clips are rectangles in screen pixels, which the corners of a world-space mask are not.
    if (context.worldSpace) return;
    const Rect bounds = ScreenBounds(*mask.rectTransform());
    // Nested masks can only narrow the clip.
    context.clip = context.clipped ? Intersect(context.clip, bounds) : bounds;
    context.clipped = true;
}

// The context is passed by value, so what one branch applies never leaks into its siblings. `pass`
// is the canvas whose tree is being drawn, and keeps the check below from stopping at the starting
// object.
void UiDrawList::Walk(const GameObject& object, Context context, const ui::Canvas* pass) {
    // Leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    // A nested canvas that overrides sorting draws in a pass of its own.
    if (const auto* canvas = object.GetComponent<ui::Canvas>();
        canvas && canvas != pass && canvas->overrideSorting && canvas->isActiveAndEnabled()) {
        return;
    }
    // Comes before the drawing, so a group also fades the graphic on its own object.
    ApplyGroup(object, context);
    const auto* graphic = object.GetComponent<ui::Graphic>();
    const ui::Graphic* mask = MaskGraphic(object);
    const bool showMask = !mask || object.GetComponent<ui::Mask>()->showMaskGraphic;
    if (graphic && graphic->enabled() && showMask) DrawGraphic(*graphic, context);
    // Comes after the drawing, so a mask clips its children but not its own graphic.
    if (mask) ApplyMask(*mask, context);
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), context, pass);
}

void UiDrawList::DrawGraphic(const ui::Graphic& graphic, const Context& context) {
    const ui::RectTransform* rectTransform = graphic.rectTransform();
    if (!rectTransform) return;
    const glm::mat4 toWorld = graphic.transform().localToWorldMatrix();
    Rect rect = rectTransform->rect();
    Color color = graphic.color;
    color.a *= context.alpha;
    const Material* const material = graphic.materialInstance.get();
    // Left in a member for UseBatch, which splits batches by it; without a material it returns to
    // 0, so the last graphic's grey doesn't carry over.
    m_grayscale = material ? std::clamp(material->GetFloat(kGrayscaleAmount), 0.0f, 1.0f) : 0.0f;
    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
        glm::vec4 uv = kFullUv;
        const float fill = image->fillAmount();
        if (image->type == ui::ImageType::Filled && image->fillMethod == ui::FillMethod::Horizontal) {
            // Position and UV move before the width shrinks, as they need the full width. With
            // width 100 and fill 0.25, origin 1 moves x by 75, starts u at 0.75 and leaves a width
            // of 25, so the image is cut and not squeezed.
            if (image->fillOrigin == 1) rect.x += rect.width * (1.0f - fill), uv.x = 1.0f - fill;
            else uv.z = fill;
            rect.width *= fill;
        } else if (image->type == ui::ImageType::Filled && image->fillMethod == ui::FillMethod::Vertical) {
            if (image->fillOrigin == 1) rect.y += rect.height * (1.0f - fill), uv.y = 1.0f - fill;
            else uv.w = fill;
            rect.height *= fill;
        } else if (image->type == ui::ImageType::Filled) {
            AddRadialFill(toWorld, rect, *image, color, context);
            return;
        }
        AddQuad(toWorld, rect, uv, color, image->sprite, context);
    } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
        // uvRect holds a corner and a size, unlike the two corners AddQuad takes.
        const glm::vec4 uv{raw->uvRect.x, raw->uvRect.y, raw->uvRect.x + raw->uvRect.z, raw->uvRect.y + raw->uvRect.w};
        if (const RenderTexture* const target = raw->renderTexture.Get()) {
            AddQuad(toWorld, rect, uv, color, target->key(), context);
        } else if (const Texture2D* const pixels = raw->texture2D.Get()) {
            const int id = m_ids.TextureId(pixels->key());
            // Several raw images may show the same texture; comparing ids lists it once. The
            // search is linear over the textures found so far.
            if (std::none_of(m_pixelTextures.begin(), m_pixelTextures.end(),
                             [id](const PixelTexture& seen) { return seen.textureId == id; })) {
                m_pixelTextures.push_back({id, pixels});
            }
            AddQuad(toWorld, rect, uv, color, id, context);
        } else {
            AddQuad(toWorld, rect, uv, color, raw->texture, context);
        }
    } else if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
        // The length of the matrix's first column is the scale along x; AddText uses it to choose
        // the pixel size to rasterise at.
        AddText(toWorld, glm::length(glm::vec3(toWorld[0])), rect, text->text, static_cast<float>(text->fontSize),
                text->alignment, text->horizontalOverflow == ui::HorizontalWrapMode::Wrap, text->richText, color, context);
    } else if (const auto* meshText = dynamic_cast<const ui::MeshText*>(&graphic)) {
        AddText(toWorld, glm::length(glm::vec3(toWorld[0])), rect, meshText->text, meshText->fontSize,
                meshText->alignment, meshText->enableWordWrapping, meshText->richText, color, context);
    }
}

void UiDrawList::AddQuad(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& uv, const Color& color,
                         const std::string_view texture, const Context& context) {
    // Plain colour samples the glyph atlas's solid texel, so it shares the text's batch.
    if (texture.empty() && m_glyphs) {
        const glm::vec2 solid = m_glyphs->SolidUv();
        // Both UV corners are the same point, so the whole quad samples a single texel.
        AddQuad(toWorld, rect, {solid, solid}, color, UiBatch::kGlyphAtlas, context);
        return;
    }
    AddQuad(toWorld, rect, uv, color, m_ids.TextureId(texture), context);
}

void UiDrawList::AddRadialFill(const glm::mat4& toWorld, const Rect& rect, const ui::Image& image, const Color& color,
                               const Context& context) {
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    const RadialSector sector = SectorOf(image.fillMethod, image.fillOrigin);
    const float swept = sector.range * fill;
    // A clockwise fill runs down from the start edge, the other way up from the far edge. For
    // Radial360 from the top at 0.25, clockwise gives 0 to pi/2, the top right quarter.
    const float low = image.fillClockwise ? sector.clockwiseStart - swept : sector.clockwiseStart - sector.range;
    const float high = low + swept;
    // The fan: the pivot, where the sector's edges leave the square and the corners between.
    std::array<glm::vec2, 7> points{};
    std::size_t count = 0;
    points[count++] = sector.pivot;
    points[count++] = SquareExit(sector.pivot, low);
    // The corners inside the sector, kept in angle order as they are found.
    std::array<std::pair<float, glm::vec2>, 4> corners{};
    std::size_t inside = 0;
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 offset = corner - sector.pivot;
        // A corner that is itself the pivot has no direction and is already in the fan.
        if (glm::dot(offset, offset) < 1e-8f) continue;
        // Brought into (low, low + 2 pi] so that it can be compared with the sector. A corner
        // exactly on the low edge becomes low + 2 pi and drops out, as the exit point already
        // covers it.
        float angle = std::atan2(offset.y, offset.x);
        while (angle <= low) angle += 2.0f * kArcPi;
        while (angle > low + 2.0f * kArcPi) angle -= 2.0f * kArcPi;
        if (angle >= high) continue;
        std::size_t at = inside++;
        // Insertion sort by angle; out of order, the fan's triangles would overlap.
        for (; at > 0 && corners[at - 1].first > angle; --at) corners[at] = corners[at - 1];
        corners[at] = {angle, corner};
    }
    for (std::size_t i = 0; i < inside; ++i) points[count++] = corners[i].second;
    points[count++] = SquareExit(sector.pivot, high);
    const int texture = image.sprite.empty() ? UiBatch::kGlyphAtlas : m_ids.TextureId(image.sprite);
    AddFan(toWorld, rect, std::span<const glm::vec2>(points.data(), count), color, texture, context);
}

void UiDrawList::AddFan(const glm::mat4& toWorld, const Rect& rect, const std::span<const glm::vec2> points,
                        const Color& color, const int texture, const Context& context) {
    // Returning before UseBatch keeps invisible shapes from splitting a batch.
    if (color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f || points.size() < 3) return;
    if (texture == UiBatch::kGlyphAtlas && !m_glyphs) return;
    UseBatch(texture, context);
    const glm::vec2 solid = m_glyphs ? m_glyphs->SolidUv() : glm::vec2(0.0f);
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    for (const glm::vec2& p : points) {
        const glm::vec4 local{rect.x + rect.width * p.x, rect.y + rect.height * p.y, 0.0f, 1.0f};
        // The point in the unit square doubles as its UV, so the image stays in place while the
        // sector uncovers it.
        m_vertices.push_back({glm::vec3(toWorld * local), texture == UiBatch::kGlyphAtlas ? solid : p, color});
    }
    // Triangles share point 0: four points give (0, 1, 2) and (0, 2, 3), six indices.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        for (const std::uint32_t k : {0u, i, i + 1}) m_indices.push_back(base + k);
        m_batches.back().indexCount += 3;
    }
}

void UiDrawList::AddTextMesh(const TextMesh& textMesh) {
    m_grayscale = 0.0f;
    // Sizes of 0 and below take the default: 13 at character size 1 is 1.3 world units.
    const int fontSize = textMesh.fontSize > 0 ? textMesh.fontSize : kTextMeshDefaultFontSize;
    const float unit = kTextMeshUnitsPerPixel * textMesh.characterSize;
    const glm::mat4 toWorld = textMesh.transform().localToWorldMatrix() * glm::mat4(glm::vec4(unit, 0, 0, 0),
                                                                                    glm::vec4(0, unit, 0, 0),
                                                                                    glm::vec4(0, 0, unit, 0),
                                                                                    glm::vec4(0, 0, 0, 1));
    // The anchors of both kinds share the nine-place order; the block's anchor places each line.
    const auto anchor = static_cast<ui::TextAnchor>(static_cast<int>(textMesh.anchor));
    // In an empty rectangle the anchor places the text about the origin: centred, a line of width
    // w starts at -w / 2. Wrapping must be off, as the width to wrap at is 0.
    AddText(toWorld, 1.0f, Rect{0.0f, 0.0f, 0.0f, 0.0f}, textMesh.text, static_cast<float>(fontSize), anchor, false, true,
            textMesh.color, {1.0f, false, {}, true});
}

void UiDrawList::AddSpriteRenderer(const SpriteRenderer& renderer) {
    m_grayscale = 0.0f;
    // A unit square centred on the object's origin, so the transform's scale is the sprite's size.
    AddQuad(renderer.transform().localToWorldMatrix(), Rect{-0.5f, -0.5f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
            renderer.color, renderer.sprite, {1.0f, false, {}, true});
}

void UiDrawList::UseBatch(const int texture, const Context& context) {
    if (!m_batches.empty()) {
        const UiBatch& last = m_batches.back();
        // Looks at the last batch alone: joining an earlier one would change the drawing order.
        // The clip is compared only when it is in use.
        if (last.texture == texture && last.worldSpace == context.worldSpace && last.clipped == context.clipped &&
            (!context.clipped || last.clip == context.clip) && last.grayscale == m_grayscale) {
            return;
        }
    }
    // The batch starts at the current end of the index array, so this must run before the shape's
    // indices are pushed.
    m_batches.push_back({texture, context.worldSpace, context.clipped, context.clip,
                         static_cast<int>(m_indices.size()), 0, m_grayscale});
}

void UiDrawList::AddQuad(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& uv, const Color& color,
                         const int texture, const Context& context) {
    if (color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    UseBatch(texture, context);
    // Indices count from the start of the shared vertex array, not from the batch.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    const std::array<glm::vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const glm::vec2& c : corners) {
        const glm::vec4 local{rect.x + rect.width * c.x, rect.y + rect.height * c.y, 0.0f, 1.0f};
        m_vertices.push_back({glm::vec3(toWorld * local), {uv.x + (uv.z - uv.x) * c.x, uv.y + (uv.w - uv.y) * c.y}, color});
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_indices.push_back(base + i);
    m_batches.back().indexCount += 6;
}

void UiDrawList::LayoutLines(const int pixelSize, const float scale, const float maxWidth,
                             const bool wrap) {
    m_lines.clear();
    // lastSpace = 0 stands for no space yet, which works because a break needs it to be greater
    // than `begin`. A line therefore never breaks at a leading space, and a word with no space
    // before it runs past the edge.
    std::size_t begin = 0, lastSpace = 0;
    float width = 0.0f, widthAtSpace = 0.0f, spaceAdvance = 0.0f;
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        const char32_t c = m_characters[i];
        if (c == U'\n') {
            m_lines.push_back({begin, i, width});
            begin = i + 1, lastSpace = 0, width = 0.0f;
            continue;
        }
        const Glyph* glyph = m_glyphs->Find(c, pixelSize);
        const float advance = glyph ? glyph->advance * scale : 0.0f;
        // The width before the space is saved, so a line broken here is measured without its
        // trailing space.
        if (c == U' ') lastSpace = i, widthAtSpace = width, spaceAdvance = advance;
        if (wrap && width + advance > maxWidth && lastSpace > begin) {
            m_lines.push_back({begin, lastSpace, widthAtSpace});
            // Takes off the finished line and its space, leaving the word carried over. With
            // advances of 10 and a limit of 40, "aa bb" breaks at the second b: 40 - (20 + 10) =
            // 10, and that b makes it 20.
            width -= widthAtSpace + spaceAdvance;
            begin = lastSpace + 1, lastSpace = 0;
        }
        width += advance;
    }
    // The last line has no break to close it; text ending in a newline gets an empty one.
    m_lines.push_back({begin, m_characters.size(), width});
}

void UiDrawList::AddText(const glm::mat4& toWorld, const float worldScale, const Rect& rect, const std::string_view text,
                         const float fontSize, const ui::TextAnchor anchor, const bool wrap, const bool richText,
                         const Color& color, const Context& context) {
    if (!m_glyphs || text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    // Rasterise at the size the text covers on screen; world-space text, whose size on screen
    // varies, at its nominal size but no fewer pixels than kWorldTextMinPixels.
    const float screenSize = context.worldSpace ? std::max(fontSize, kWorldTextMinPixels) : fontSize * worldScale;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(screenSize)), 1, 256);
    // Brings font pixels back to the rectangle's units. Size 20 at a world scale of 1.5 rasterises
    // at 30 pixels, and 20 / 30 makes up for the scale toWorld applies again.
    const float scale = fontSize / static_cast<float>(pixelSize);
    m_characters.clear();
    for (std::size_t i = 0; i < text.size();) {
        // Tags are dropped without being applied, so "<b>Hi</b>" lays out as "Hi"; a '<' with no
        // '>' after it is kept as text.
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        m_characters.push_back(DecodeUtf8(text, i));
    }
    LayoutLines(pixelSize, scale, rect.width, wrap);

    const float lineHeight = m_glyphs->LineHeight(pixelSize) * scale;
    const float ascent = m_glyphs->Ascent(pixelSize) * scale;
    const glm::vec2 place = AnchorFactors(anchor);
    const float total = lineHeight * static_cast<float>(m_lines.size());
    // Y goes up, so this is the top of the block: with height 100 and 40 of text it is y + 100 at
    // the top, y + 70 in the middle and y + 40 at the bottom.
    const float top = rect.y + total + (rect.height - total) * place.y;
    UseBatch(UiBatch::kGlyphAtlas, context);
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        float pen = rect.x + (rect.width - line.width) * place.x;
        const float baseline = top - ascent - lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* glyph = m_glyphs->Find(m_characters[i], pixelSize);
            // A missing glyph moves nothing, matching the zero advance LayoutLines gave it; the
            // two must agree or aligned lines would shift.
            if (!glyph) continue;
            // A glyph without an area, as a space may be, still moves the pen.
            if (glyph->size.x > 0.0f && glyph->size.y > 0.0f) {
                // The vertical bearing goes from the baseline up to the glyph's top: a bearing of
                // 10 and a height of 12 put the bottom 2 below the baseline.
                const Rect quad{pen + glyph->bearing.x * scale, baseline + (glyph->bearing.y - glyph->size.y) * scale,
                                glyph->size.x * scale, glyph->size.y * scale};
                // The v coordinates are swapped, so the quad's bottom edge samples uv.w and its
                // top edge uv.y.
                AddQuad(toWorld, quad, {glyph->uv.x, glyph->uv.w, glyph->uv.z, glyph->uv.y}, color, UiBatch::kGlyphAtlas,
                        context);
            }
            pen += glyph->advance * scale;
        }
    }
}

}  // namespace engine
