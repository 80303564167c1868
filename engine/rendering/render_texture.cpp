/*
 * Gives a render texture its size and unique key, and hands drawn pixels to the callbacks waiting
 * for them.
 */
#include "engine/rendering/render_texture.h"

#include <algorithm>
#include <utility>

namespace engine {

RenderTexture::RenderTexture(const int width, const int height, const int depth, const RenderTextureFormat format)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_depth(depth),
      m_format(format),
      m_key(std::string(kKeyPrefix) + std::to_string(GetInstanceID())) {}

void RenderTexture::AnswerPixels(const std::span<const Color> pixels) const {
    // Answers may ask again: those wait for the next frame.
    std::vector<ReadBack> pending = std::exchange(m_readBacks, {});
    // Walks the moved-out list, because a callback's RequestPixels appends to m_readBacks and
    // could reallocate it under this loop.
    for (const ReadBack& done : pending) done(pixels);
}

}  // namespace engine
