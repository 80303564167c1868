/*
 * Describes the sprite path and colour to the type builder as named fields.
 */
#include "engine/rendering/sprite_renderer.h"

#include "engine/core/color_codec.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

}  // namespace engine
