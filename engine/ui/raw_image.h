#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A texture (a file, a texture of CPU pixels or a render target) over the element's rectangle.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    static void Describe(TypeBuilder<RawImage>& type);

    // The texture's resource path; empty for none.
    std::string texture;
    // A render target shown instead of `texture` while it lives.
    Ref<RenderTexture> renderTexture;
    // A texture of CPU pixels shown instead of `texture` while it lives (as last applied).
    Ref<Texture2D> texture2D;
    // The part of the texture shown: x, y, width, height in 0..1.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
