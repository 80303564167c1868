/*
 * Gathers type registration into one call: the physics, rendering, audio, animation and UI modules
 * register their own types, and DontDestroyOnLoad is registered directly.
 */
#include "engine/register_engine_types.h"

#include "engine/animation/register_animation_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/components/dont_destroy_on_load.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/register_rendering_types.h"
#include "engine/ui/register_ui_types.h"

void engine::RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterRenderingTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    ui::RegisterUiTypes();
    RegisterComponent<DontDestroyOnLoad>();
}
