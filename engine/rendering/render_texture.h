#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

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

    // Pixels as drawn into the texture: rows from the bottom, `width` x `height` colours.
    using ReadBack = std::function<void(std::span<const Color> pixels)>;
    // Asks the window for the pixels of the next frame drawn into this texture; each request is
    // answered once. Headless nothing draws, so nothing answers (see ReadCameraPixels).
    void RequestPixels(ReadBack done) const { m_readBacks.push_back(std::move(done)); }
    bool pixelsRequested() const { return !m_readBacks.empty(); }
    // The window's answer to every pending request with the pixels it has just drawn.
    void AnswerPixels(std::span<const Color> pixels) const;

private:
    int m_width;
    int m_height;
    int m_depth;
    RenderTextureFormat m_format;
    std::string m_key;
    // Requests are kept apart from the texture's state: the renderer answers through a const view.
    mutable std::vector<ReadBack> m_readBacks;
};

}  // namespace engine
