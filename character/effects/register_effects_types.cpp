/*
 * Enters the component types of this directory into the engine's type registry through one flat
 * list of calls, with no state, condition or return value. The list mixes global types with those
 * in ZK and ZK::Effects, so a new effect component needs both its header among the includes and
 * its own line in the list.
 */
#include "character/effects/register_effects_types.h"

#include "character/effects/animator_events.h"
#include "character/effects/attach_splash.h"
#include "character/effects/camera_shake.h"
#include "character/effects/camera_shake_manager.h"
#include "character/effects/camera_speed_effect.h"
#include "character/effects/camera_wet_effect.h"
#include "character/effects/cloud_controller.h"
#include "character/effects/crash_effect.h"
#include "character/effects/curvy_variation_over_time.h"
#include "character/effects/effect.h"
#include "character/effects/effect_disappear.h"
#include "character/effects/effect_gameobject.h"
#include "character/effects/effect_particles_on_camera.h"
#include "character/effects/effect_particles_on_character.h"
#include "character/effects/effect_sound.h"
#include "character/effects/land_dust.h"
#include "character/effects/lightning_bolt.h"
#include "character/effects/particles_effect.h"
#include "character/effects/powerup_grab_effect.h"
#include "character/effects/remove_splash.h"
#include "character/effects/sewer_splash.h"
#include "character/effects/skybox_lighting_controller.h"
#include "character/effects/smoke_curtain.h"
#include "engine/core/type_registry.h"

// The template argument is the sole input of each call, so a type has to be complete here, not
// just forward declared.
void RegisterCharacterEffectsTypes() {
    engine::RegisterComponent<PowerupGrabEffect>();
    engine::RegisterComponent<SmokeCurtain>();
    engine::RegisterComponent<CrashEffect>();
    engine::RegisterComponent<CameraShakeManager>();
    engine::RegisterComponent<CameraShake>();
    engine::RegisterComponent<LightningBolt>();
    engine::RegisterComponent<CloudController>();
    engine::RegisterComponent<SkyboxLightingController>();
    engine::RegisterComponent<ZK::Effects::CurvyVariationOverTime>();
    engine::RegisterComponent<SewerSplash>();
    engine::RegisterComponent<AttachSplash>();
    engine::RegisterComponent<RemoveSplash>();
    engine::RegisterComponent<LandDust>();
    engine::RegisterComponent<CameraSpeedEffect>();
    engine::RegisterComponent<CameraWetEffect>();
    engine::RegisterComponent<ZK::Effect>();
    engine::RegisterComponent<ZK::EffectDisappear>();
    engine::RegisterComponent<ZK::EffectGameobject>();
    engine::RegisterComponent<ZK::EffectParticlesOnCamera>();
    engine::RegisterComponent<ZK::EffectParticlesOnCharacter>();
    engine::RegisterComponent<ZK::EffectSound>();
    engine::RegisterComponent<ZK::AnimatorEvents>();
    // PlacedEffect has no include named after it above; particles_effect.h brings it in, because
    // ParticlesEffect derives from it. Removing that include along with the ParticlesEffect line
    // could therefore break this line too. ParticlesEffect names PlacedEffect as its base in
    // Describe, and the base is entered first here.
    engine::RegisterComponent<ZK::PlacedEffect>();
    engine::RegisterComponent<ZK::ParticlesEffect>();
}
