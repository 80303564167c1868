/*
 * Pairs a texture handle with a rectangle and pivot stored as given; Create accepts a texture
 * pointer that may be null.
 */
#include "engine/rendering/sprite.h"

namespace engine {

Sprite::Sprite(Texture2D& texture, const Rect& rect, const Vector2& pivot)
    : m_texture(&texture), m_rect(rect), m_pivot(pivot) {}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot) {
    if (!texture) return nullptr;
    return std::make_unique<Sprite>(*texture, rect, pivot);
}

}  // namespace engine
