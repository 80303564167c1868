/*
 * Builds a small stage for showing a prize in the interface: a camera rig with the prize hung
 * under its pivot, filmed into a texture that an image shows. Instantiate makes the rig and fills
 * it through Place; RenderInto then links the rig's camera, the texture and the image. The caller
 * keeps both results, the rig and the texture.
 */
#include "screens/common/prize_display.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/util/extension_methods.h"

namespace PrizeDisplay {

namespace {

constexpr std::string_view kPivot = "Pivot";
constexpr std::string_view kPrizeLayer = "UI3D";
constexpr int kPictureDepthBits = 16;
constexpr std::string_view kNoPivot = "Prize display: the camera rig has no \"Pivot\" child: ";

}  // namespace

engine::GameObject& Place(engine::World& world, const engine::GameObject& obj, engine::Transform& pivot,
                          const glm::vec3& localPosition, const glm::vec3& localRotation, const glm::vec3& localScale) {
    engine::GameObject* const made = world.Instantiate(obj, &pivot);
    made->transform().SetLocalPosition(localPosition);
    made->transform().SetLocalRotation(engine::Quat::Euler(localRotation));
    made->transform().SetLocalScale(localScale);
    ExtensionMethods::SetLayerRecursive(*made, kPrizeLayer);
    std::vector<engine::ParticleSystem*> effects;
    made->GetComponentsInChildren(effects, true);
    for (engine::ParticleSystem* const effect : effects) effect->SetEnabled(false);
    return *made;
}

Rig Instantiate(engine::World& world, const engine::GameObject& cameraRender, const engine::GameObject& obj,
                const bool rotate, const glm::vec3& localPosition, const glm::vec3& localRotation,
                const glm::vec3& localScale) {
    engine::GameObject* const rig = world.Instantiate(cameraRender);
    // The rig outlives scene loads, so the holder of the returned Rig has to destroy it.
    world.DontDestroyOnLoad(*rig);
    engine::Transform* pivot = rig->transform().Find(kPivot);
    if (!pivot) {
        engine::Log::Warning(std::string(kNoPivot) + cameraRender.name());
        // The root stands in for the pivot, so the prize is still placed; with rotate the
        // animation is then sought on the root.
        pivot = &rig->transform();
    }
    engine::GameObject& made = Place(world, obj, *pivot, localPosition, localRotation, localScale);
    // Kinematic, so gravity and forces don't pull the prize out of its pose.
    if (auto* const body = made.GetComponentInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(true);
    Rig result;
    result.rig = rig;
    if (rotate) result.pivotAnimation = pivot->gameObject().GetComponent<engine::Animation>();
    return result;
}

// The camera and image get plain pointers while the caller gets ownership: the texture has to
// outlive their use of it. A rig without a camera yields null and leaves the image as it was.
std::unique_ptr<engine::RenderTexture> RenderInto(const engine::GameObject& rig, engine::ui::RawImage* const image,
                                                  const glm::ivec2 size) {
    engine::Camera* const camera = rig.GetComponentInChildren<engine::Camera>();
    if (!camera) return nullptr;
    auto texture = std::make_unique<engine::RenderTexture>(size.x, size.y, kPictureDepthBits,
                                                           engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = texture.get();
    if (image) image->renderTexture = texture.get();
    return texture;
}

std::unique_ptr<engine::RenderTexture> RenderInto(const engine::GameObject& rig, engine::ui::RawImage& image) {
    const auto* const rect = image.GetComponent<engine::ui::RectTransform>();
    const engine::Rect area = rect ? rect->rect() : engine::Rect{};
    // Fractions are cut off: an area of 300.8 by 200.5 gives a 300 by 200 texture.
    return RenderInto(rig, &image, {static_cast<int>(area.width), static_cast<int>(area.height)});
}

}  // namespace PrizeDisplay
