#include "character/helpers/register_effect_helper_types.h"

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
#include "engine/core/type_registry.h"

void RegisterEffectHelperTypes() {
    engine::RegisterComponent<LocalTrailRenderer>();
    engine::RegisterComponent<MaterialReplacementByViewDistance>();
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
    engine::RegisterComponent<ShadowAlignToGround>();
    engine::RegisterComponent<UnparentOnDestroy>();
    engine::RegisterComponent<UnparentParticleSystemOnDisable>();
}
