/*
 * Links a camera and a panel picture through one off-screen texture that the caller ends up
 * owning.
 */
#include "race/screens/rig_picture.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace ZK::UI {
namespace {

constexpr int kDepthBits = 16;

}  // namespace

std::unique_ptr<engine::RenderTexture> DrawRigInPicture(const engine::GameObject& rig,
                                                        engine::ui::RawImage* const picture) {
    engine::Camera* const camera = rig.GetComponentInChildren<engine::Camera>(true);
    const auto* const rect = picture ? picture->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!camera || !rect) return nullptr;
    const engine::Rect size = rect->rect();
    // Rounds to the nearest pixel: a width of 511.6 gives 512, where a plain cast would give 511.
    auto texture = std::make_unique<engine::RenderTexture>(static_cast<int>(std::lround(size.width)),
                                                           static_cast<int>(std::lround(size.height)), kDepthBits,
                                                           engine::RenderTextureFormat::ARGB32);
    // Picture and camera receive plain pointers while the returned unique_ptr is the sole owner. A
    // caller that drops the result destroys the texture while both still point at it.
    picture->renderTexture = texture.get();
    camera->targetTexture = texture.get();
    return texture;
}

}  // namespace ZK::UI
