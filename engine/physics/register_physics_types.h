#pragma once

namespace engine {

// Registers the physics components for templates and scenes.
void RegisterPhysicsTypes();

}  // namespace engine
