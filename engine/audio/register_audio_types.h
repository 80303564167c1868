#pragma once

namespace engine {

// Registers the audio components (the audio source) with the type registry.
void RegisterAudioTypes();

}  // namespace engine
