/*
 * Enters the effect helper components and the animator state machine behaviours into the engine's
 * type registry, from a single function that has no conditions and keeps no state. Two
 * registration templates are in use, one for components that sit on game objects and one for
 * behaviours attached to animator states. A type added here needs its header included above and
 * the template that fits its kind.
 */
#include "character/helpers/register_effect_helper_types.h"

#include "character/behaviours/animation_event_sfx.h"
#include "character/behaviours/animation_state_character_velocity_interpolation.h"
#include "character/behaviours/change_layer_weight_instant.h"
#include "character/behaviours/instant_random_animation.h"
#include "character/behaviours/keep_character_on_ground_level.h"
#include "character/behaviours/mantain_parameter_value.h"
#include "character/behaviours/mission_completed_jump.h"
#include "character/behaviours/move_character_to_camera.h"
#include "character/behaviours/move_character_to_crocodile.h"
#include "character/behaviours/parameter_value_setter.h"
#include "character/behaviours/prevent_z_clipping.h"
#include "character/behaviours/prevent_z_monobehaviour.h"
#include "character/behaviours/random_animation_over_time.h"
#include "character/behaviours/reset_animator_parameter.h"
#include "character/behaviours/reset_trigger_on_animation_transition.h"
#include "character/behaviours/stop_velocity_on_enter_resume_on_exit.h"
#include "character/helpers/material_replacement_by_view_distance.h"
#include "character/helpers/random_animation_play.h"
#include "character/helpers/shadow_align_to_ground.h"
#include "character/helpers/unparent_on_destroy.h"
#include "character/helpers/unparent_particle_system_on_disable.h"
#include "character/particles/particle_burst_random_color.h"
#include "character/particles/particle_emit_distance_axis.h"
#include "character/particles/particle_inherit_velocity_axis.h"
#include "character/particles/particle_inherit_velocity_axis_over_lifetime.h"
#include "character/particles/particle_path_flow.h"
#include "character/particles/particle_randomize_start_time.h"
#include "character/particles/particle_set_random_seed.h"
#include "character/particles/particle_set_start_particles.h"
#include "character/particles/particle_system_debug.h"
#include "character/trail/local_trail_renderer.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/type_registry.h"

void RegisterEffectHelperTypes() {
    // These two have their headers in the behaviours folder but are registered as components, so
    // the folder does not tell which template a type needs.
    engine::RegisterComponent<AnimationEventSFX>();
    engine::RegisterComponent<PreventZMonobehaviour>();
    engine::RegisterStateMachineBehaviour<AnimationStateCharacterVelocityInterpolation>();
    engine::RegisterStateMachineBehaviour<ChangeLayerWeightInstant>();
    engine::RegisterStateMachineBehaviour<InstantRandomAnimation>();
    engine::RegisterStateMachineBehaviour<KeepCharacterOnGroundLevel>();
    engine::RegisterStateMachineBehaviour<MantainParameterValue>();
    engine::RegisterStateMachineBehaviour<MissionCompletedJump>();
    engine::RegisterStateMachineBehaviour<MoveCharacterToCamera>();
    engine::RegisterStateMachineBehaviour<MoveCharacterToCrocodile>();
    engine::RegisterStateMachineBehaviour<ParameterValueSetter>();
    // Not to be confused with PreventZMonobehaviour above: they are separate types, this one a
    // state machine behaviour and the other a component.
    engine::RegisterStateMachineBehaviour<PreventZClipping>();
    engine::RegisterStateMachineBehaviour<RandomAnimationOverTime>();
    engine::RegisterStateMachineBehaviour<ResetAnimatorParameter>();
    engine::RegisterStateMachineBehaviour<ResetTriggerOnAnimationTransition>();
    engine::RegisterStateMachineBehaviour<StopVelocityOnEnterResumeOnExit>();
    engine::RegisterComponent<LocalTrailRenderer>();
    // What this type exposes is what its Describe lists, the materials and the distance; the
    // replaced flag and the renderer are left out because they are working state filled in at run
    // time.
    engine::RegisterComponent<MaterialReplacementByViewDistance>();
    // This type and the distance and velocity axis emitters below share the base
    // ParticleComponent, which is not registered here itself; each derived type describes the
    // base's stored references through the helper templates.
    engine::RegisterComponent<ParticleBurstRandomColor>();
    engine::RegisterComponent<ParticleEmitDistanceAxis>();
    engine::RegisterComponent<ParticleInheritVelocityAxis>();
    engine::RegisterComponent<ParticleInheritVelocityAxisOverLifetime>();
    engine::RegisterComponent<ParticlePathFlow>();
    engine::RegisterComponent<ParticleRandomizeStartTime>();
    engine::RegisterComponent<ParticleSetRandomSeed>();
    engine::RegisterComponent<ParticleSetStartParticles>();
    engine::RegisterComponent<ParticleSystemDebug>();
    engine::RegisterComponent<RandomAnimationPlay>();
    // Its Describe is empty, so the cast's radius, height and reach are class constants and cannot
    // be set per object.
    engine::RegisterComponent<ShadowAlignToGround>();
    // This and the next type both hand objects to a new parent but differ in when: this one acts
    // only on destruction and once, the next on every disable.
    engine::RegisterComponent<UnparentOnDestroy>();
    engine::RegisterComponent<UnparentParticleSystemOnDisable>();
}
