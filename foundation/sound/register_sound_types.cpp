/*
 * Puts SoundManager into the type registry, making it known to the engine.
 */
#include "foundation/sound/register_sound_types.h"

#include "engine/core/type_registry.h"
#include "foundation/sound/sound_manager.h"

void RegisterSoundTypes() {
    engine::RegisterComponent<ZK::SoundManager>();
}
