/*
 * Raycast helpers shared by the touch controllers: build a ray from a screen point, pick the
 * layers and name what was hit.
 */
#include "minigame/input/touch_hit.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"

namespace Zorvik::MiniGame {

bool HitFromCamera(const engine::Camera* const camera, const glm::vec2 screenPoint, const float maxDistance,
                   const int layerMask, engine::RaycastHit& hit) {
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    return engine::Physics::Current().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

// A layer number becomes a one-bit mask: layer 8 gives 256.
int OwnLayerMask(const engine::Component& component) { return 1 << component.gameObject().layer(); }

const std::string& HitName(const engine::RaycastHit& hit) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return hit.collider ? hit.collider->gameObject().name() : kNone;
}

}  // namespace Zorvik::MiniGame
