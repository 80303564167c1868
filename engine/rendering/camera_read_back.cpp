/*
 * Copies the part of a render texture that a camera covers into a new texture and hands it to a
 * callback. The size and rectangle are fixed when the request is made, not when the pixels arrive.
 * If no backend draws, the callback runs before the function returns; otherwise the target's pixel
 * request runs it.
 */
#include "engine/rendering/camera_read_back.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/render_texture.h"

namespace engine {

namespace {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// The camera's viewport in pixels of a target of that size, kept inside it.
PixelRect CameraPixelRect(const Camera& camera, const int width, const int height) {
    const auto clampTo = [](const float value, const int limit) {
        return std::clamp(static_cast<int>(value), 0, limit);
    };
    PixelRect rect;
    // Stopping at width - 1 leaves room for one pixel. The target must be at least 1 wide, since
    // std::clamp needs its limits in order.
    rect.x = clampTo(camera.rect.x * static_cast<float>(width), width - 1);
    rect.y = clampTo(camera.rect.y * static_cast<float>(height), height - 1);
    // On a target 100 wide, an x of 0.75 and width of 0.5 give 75 and then 25, not 50.
    rect.width = std::max(1, clampTo(camera.rect.z * static_cast<float>(width), width - rect.x));
    rect.height = std::max(1, clampTo(camera.rect.w * static_cast<float>(height), height - rect.y));
    return rect;
}

}  // namespace

bool ReadCameraPixels(const Camera& camera, std::function<void(std::unique_ptr<Texture2D>)> done) {
    const RenderTexture* const target = camera.targetTexture.Get();
    if (!target || !done) return false;
    const int width = target->width();
    const int height = target->height();
    const PixelRect rect = CameraPixelRect(camera, width, height);
    if (!camera.gameObject().world().rendering().drawsPixels()) {
        auto picture = std::make_unique<Texture2D>(width, height);
        const std::vector<Color> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                       camera.backgroundColor);
        picture->SetPixels(clear);
        picture->Apply();
        done(std::move(picture));
        return true;
    }
    // Everything is captured by value because the request may be answered after this function has
    // returned.
    target->RequestPixels([width, height, rect, done = std::move(done)](const std::span<const Color> pixels) {
        auto picture = std::make_unique<Texture2D>(width, height);
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const std::size_t from = static_cast<std::size_t>(rect.y + y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(rect.x + x);
                // A span shorter than the target leaves the remaining pixels unwritten instead of
                // being read past its end.
                if (from < pixels.size()) picture->SetPixel(x, y, pixels[from]);
            }
        }
        picture->Apply();
        done(std::move(picture));
    });
    return true;
}

}  // namespace engine
