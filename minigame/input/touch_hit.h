#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/physics/raycast_hit.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace Zorvik::MiniGame {

// A ray from the camera through a screen point, against the layers of the mask; false without
// a camera or a hit.
bool HitFromCamera(const engine::Camera* camera, glm::vec2 screenPoint, float maxDistance, int layerMask,
                   engine::RaycastHit& hit);
// The mask of the component's own object's single layer.
int OwnLayerMask(const engine::Component& component);
// The hit collider's object name; empty without one.
const std::string& HitName(const engine::RaycastHit& hit);

}  // namespace Zorvik::MiniGame
