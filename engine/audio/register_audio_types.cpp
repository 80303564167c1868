/*
 * Adds AudioSource to the type registry; it is the one component registered here.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAudioTypes() { RegisterComponent<AudioSource>(); }

}  // namespace engine
