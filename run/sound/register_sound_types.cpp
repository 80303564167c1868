/*
 * Registers the sound components with the engine's type registry in one call, the base
 * CollectableSoundEvent ahead of the derived SoundEvent. A component added to this folder has to
 * be named here too if it is to be registered along with them.
 */
#include "run/sound/register_sound_types.h"

#include "engine/core/type_registry.h"
#include "run/sound/attachable_collectable_sound.h"
#include "run/sound/coins_sound.h"
#include "run/sound/collectable_sound.h"
#include "run/sound/collectable_sound_event.h"
#include "run/sound/sound_character.h"
#include "run/sound/sound_event.h"
#include "run/sound/sound_list.h"
#include "run/sound/tovo_sound.h"

void RegisterRunSoundTypes() {
    engine::RegisterComponent<ZK2::Sound::SoundCharacter>();
    engine::RegisterComponent<CollectableSound>();
    engine::RegisterComponent<AttachableCollectableSound>();
    engine::RegisterComponent<CoinsSound>();
    engine::RegisterComponent<CollectableSoundEvent>();
    engine::RegisterComponent<SoundEvent>();
    engine::RegisterComponent<TovoSound>();
    engine::RegisterComponent<SoundList>();
}
