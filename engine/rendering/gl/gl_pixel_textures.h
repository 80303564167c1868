#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/rendering/texture_2d.h"

namespace engine {

// The GL textures of the CPU-pixel textures the draw lists show, keyed by the texture's draw-list
// id. A texture is uploaded when it is first applied and again whenever it was applied since
// (a new size remakes it); one never applied has no GL texture. Freed once the texture is gone.
// Needs a current GL context for its whole life.
class GlPixelTextures {
public:
    GlPixelTextures() = default;
    ~GlPixelTextures();
    GlPixelTextures(const GlPixelTextures&) = delete;
    GlPixelTextures& operator=(const GlPixelTextures&) = delete;

    // Uploads the texture's pixels when it was applied since the last upload.
    void Sync(const Texture2D& texture, int textureId);
    // The GL texture of that draw-list id; 0 when it was never uploaded.
    GLuint Texture(int textureId) const;
    // Frees the GL textures whose texture is gone.
    void Prune();

private:
    struct Entry {
        int textureId = 0;
        LifeToken life;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        GLuint texture = 0;
    };
    void Upload(const Texture2D& texture, Entry& entry);

    std::vector<Entry> m_entries;
    std::vector<std::uint8_t> m_rgba;  // reused by every upload
};

}  // namespace engine
