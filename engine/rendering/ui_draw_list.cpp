#include "engine/rendering/ui_draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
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

constexpr glm::vec4 kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen rectangle around a rect transform's world corners.
Rect ScreenBounds(const ui::RectTransform& rect) {
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Decodes one UTF-8 sequence at `i`, moving past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(const std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return U'\uFFFD';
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
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

void UiDrawList::Build(const World& world, GlyphSource* glyphs) {
    m_glyphs = glyphs;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_canvases.clear();
    world.ForEachLiveObject([this](GameObject& object) {
        const auto* canvas = object.GetComponent<ui::Canvas>();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            m_canvases.push_back({canvas->sortingOrder, static_cast<int>(m_canvases.size()), canvas});
        }
        return true;
    });
    // Equal orders keep the load order (std::sort, unlike stable_sort, allocates nothing).
    std::sort(m_canvases.begin(), m_canvases.end(), [](const OrderedCanvas& a, const OrderedCanvas& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const OrderedCanvas& entry : m_canvases) {
        Walk(entry.canvas->gameObject(), {1.0f, false, {}, !entry.canvas->isScreenSpace()});
    }
}

void UiDrawList::Walk(const GameObject& object, Context context) {
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.GetComponent<ui::CanvasGroup>(); group && group->enabled()) {
        context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
    }
    const auto* graphic = object.GetComponent<ui::Graphic>();
    const auto* mask = object.GetComponent<ui::Mask>();
    const bool masking = mask && mask->MaskEnabled() && graphic && graphic->rectTransform();
    if (graphic && graphic->enabled() && (!masking || mask->showMaskGraphic)) DrawGraphic(*graphic, context);
    if (masking && !context.worldSpace) {
        const Rect bounds = ScreenBounds(*graphic->rectTransform());
        context.clip = context.clipped ? Intersect(context.clip, bounds) : bounds;
        context.clipped = true;
    }
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), context);
}

void UiDrawList::DrawGraphic(const ui::Graphic& graphic, const Context& context) {
    const ui::RectTransform* rectTransform = graphic.rectTransform();
    if (!rectTransform) return;
    const glm::mat4 toWorld = graphic.transform().localToWorldMatrix();
    Rect rect = rectTransform->rect();
    Color color = graphic.color;
    color.a *= context.alpha;
    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
        glm::vec4 uv = kFullUv;
        const float fill = image->fillAmount();
        if (image->type == ui::ImageType::Filled && image->fillMethod == ui::FillMethod::Horizontal) {
            if (image->fillOrigin == 1) rect.x += rect.width * (1.0f - fill), uv.x = 1.0f - fill;
            else uv.z = fill;
            rect.width *= fill;
        } else if (image->type == ui::ImageType::Filled && image->fillMethod == ui::FillMethod::Vertical) {
            if (image->fillOrigin == 1) rect.y += rect.height * (1.0f - fill), uv.y = 1.0f - fill;
            else uv.w = fill;
            rect.height *= fill;
        }
        AddQuad(toWorld, rect, uv, color, image->sprite, context);
    } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
        const glm::vec4 uv{raw->uvRect.x, raw->uvRect.y, raw->uvRect.x + raw->uvRect.z, raw->uvRect.y + raw->uvRect.w};
        AddQuad(toWorld, rect, uv, color, raw->texture, context);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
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
        AddQuad(toWorld, rect, {solid, solid}, color, UiBatch::kGlyphAtlas, context);
        return;
    }
    AddQuad(toWorld, rect, uv, color, m_ids.TextureId(texture), context);
}

void UiDrawList::UseBatch(const int texture, const Context& context) {
    if (!m_batches.empty()) {
        const UiBatch& last = m_batches.back();
        if (last.texture == texture && last.worldSpace == context.worldSpace && last.clipped == context.clipped &&
            (!context.clipped || last.clip == context.clip)) {
            return;
        }
    }
    m_batches.push_back({texture, context.worldSpace, context.clipped, context.clip,
                         static_cast<int>(m_indices.size()), 0});
}

void UiDrawList::AddQuad(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& uv, const Color& color,
                         const int texture, const Context& context) {
    if (color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    UseBatch(texture, context);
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
        if (c == U' ') lastSpace = i, widthAtSpace = width, spaceAdvance = advance;
        if (wrap && width + advance > maxWidth && lastSpace > begin) {
            m_lines.push_back({begin, lastSpace, widthAtSpace});
            width -= widthAtSpace + spaceAdvance;
            begin = lastSpace + 1, lastSpace = 0;
        }
        width += advance;
    }
    m_lines.push_back({begin, m_characters.size(), width});
}

void UiDrawList::AddText(const glm::mat4& toWorld, const float worldScale, const Rect& rect, const std::string_view text,
                         const float fontSize, const ui::TextAnchor anchor, const bool wrap, const bool richText,
                         const Color& color, const Context& context) {
    if (!m_glyphs || text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    // Rasterise at the size the text covers on screen; world-space text at its nominal size.
    const float screenSize = context.worldSpace ? fontSize : fontSize * worldScale;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(screenSize)), 1, 256);
    const float scale = fontSize / static_cast<float>(pixelSize);
    m_characters.clear();
    for (std::size_t i = 0; i < text.size();) {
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
    const float top = rect.y + total + (rect.height - total) * place.y;
    UseBatch(UiBatch::kGlyphAtlas, context);
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        float pen = rect.x + (rect.width - line.width) * place.x;
        const float baseline = top - ascent - lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* glyph = m_glyphs->Find(m_characters[i], pixelSize);
            if (!glyph) continue;
            if (glyph->size.x > 0.0f && glyph->size.y > 0.0f) {
                const Rect quad{pen + glyph->bearing.x * scale, baseline + (glyph->bearing.y - glyph->size.y) * scale,
                                glyph->size.x * scale, glyph->size.y * scale};
                AddQuad(toWorld, quad, {glyph->uv.x, glyph->uv.w, glyph->uv.z, glyph->uv.y}, color, UiBatch::kGlyphAtlas,
                        context);
            }
            pen += glyph->advance * scale;
        }
    }
}

}  // namespace engine
