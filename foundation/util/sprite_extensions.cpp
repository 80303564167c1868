/*
 * Builds a sprite from a texture's full pixel size, checking for null first because the rectangle
 * is computed from the texture's own width and height.
 */
#include "foundation/util/sprite_extensions.h"

#include "engine/core/log.h"
#include "foundation/util/util_texts.h"

namespace SpriteExtensions {

std::unique_ptr<engine::Sprite> Create(engine::Texture2D* texture) {
    if (!texture) {
        engine::Log::Error(UtilTexts::kTextureToSpriteIsNull);
        return nullptr;
    }
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
}

}  // namespace SpriteExtensions
