#pragma once

namespace engine {
// Registers every component type of the engine layer (physics, rendering, audio, UI).
void RegisterEngineTypes();
}  // namespace engine
