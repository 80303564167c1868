#pragma once

namespace engine {

// Registers the rendering components (camera, 3D text) with the type registry.
void RegisterRenderingTypes();

}  // namespace engine
