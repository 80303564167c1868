#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/rendering/render_texture.h"

namespace engine {

// The framebuffers of the render textures the cameras draw into, keyed by the texture's draw-list
// id: a colour texture (sampled by the UI like any other) and a depth buffer when the texture
// asks for one. Made on first use, remade when the size changes, freed once the render texture
// is gone. Needs a current GL context for its whole life.
class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the framebuffer of that texture, making it first.
    void Bind(const RenderTexture& texture, int textureId);
    // The colour texture of that draw-list id; 0 when no camera drew into it.
    GLuint Texture(int textureId) const;
    // Frees the targets whose render texture is gone.
    void Prune();

private:
    struct Target {
        int textureId = 0;
        LifeToken life;
        int width = 0;
        int height = 0;
        bool depth = false;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depthBuffer = 0;
    };
    static void Allocate(Target& target);
    static void Free(Target& target);

    std::vector<Target> m_targets;
};

}  // namespace engine
