#pragma once

namespace engine {

// Registers the rendering components (camera, mesh filter and renderer, 3D text) with the type registry.
void RegisterRenderingTypes();

}  // namespace engine
