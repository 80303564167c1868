#pragma once

#include <memory>

#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"

namespace SpriteExtensions {

// A sprite over the whole texture with its pivot at the centre; null (and an error logged)
// for a missing texture.
std::unique_ptr<engine::Sprite> Create(engine::Texture2D* texture);

}  // namespace SpriteExtensions
