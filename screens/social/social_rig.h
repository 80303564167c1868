#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace SocialRig {

// A copy of the camera rig `source` at `position` with no rotation; each runner in it is held
// still (it would otherwise fall from the rig), faces forward (identity local rotation) and Ruv
// plays its idle. With `dress`, every runner is dressed
// from its saved customisation.
engine::GameObject* Instantiate(const engine::GameObject& source, const glm::vec3& position, bool dress);

}  // namespace SocialRig
