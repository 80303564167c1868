#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/rendering/texture_2d.h"

namespace engine {

// A rectangle of a texture in pixels, with its pivot relative to that rectangle (0..1).
class Sprite : public Object {
public:
    Sprite(Texture2D& texture, const Rect& rect, const Vector2& pivot);
    // Null when there is no texture.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect, const Vector2& pivot);

    Texture2D* texture() const { return m_texture.Get(); }
    const Rect& rect() const { return m_rect; }
    const Vector2& pivot() const { return m_pivot; }

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
};

}  // namespace engine
