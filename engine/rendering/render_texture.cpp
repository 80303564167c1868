#include "engine/rendering/render_texture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(const int width, const int height, const int depth, const RenderTextureFormat format)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_depth(depth),
      m_format(format),
      m_key(std::string(kKeyPrefix) + std::to_string(GetInstanceID())) {}

}  // namespace engine
