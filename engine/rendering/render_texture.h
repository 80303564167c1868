#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, Default = 7 };

// An image a camera renders into (its target texture) and a raw image shows. Headless it holds
// no pixels and keeps only its size, depth-buffer bits and format; the window backend draws the
// camera into a framebuffer of that size. Owned by whoever creates it; cameras and raw images
// hold handles that read null once it is gone.
class RenderTexture : public Object {
public:
    // Sizes below 1 become 1.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Bits of the depth buffer as given; 0 for none.
    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    // The texture's name among the draw lists' texture paths: unique to this texture, never a file.
    const std::string& key() const { return m_key; }

    // The key prefix that no data path can take.
    static constexpr std::string_view kKeyPrefix = "#RenderTexture/";

private:
    int m_width;
    int m_height;
    int m_depth;
    RenderTextureFormat m_format;
    std::string m_key;
};

}  // namespace engine
