/*
 * Sets the clock once, on waking, to the duration times a random draw: a duration of 4 and a draw
 * of 0.25 give 1.
 */
#include "character/particles/particle_randomize_start_time.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void ParticleRandomizeStartTime::Describe(engine::TypeBuilder<ParticleRandomizeStartTime>& type) {
    DescribeParticleSystemField(type);
}

void ParticleRandomizeStartTime::Awake() {
    engine::ParticleSystem* const system = particleSystem();
    if (system) system->SetTime(system->duration * gameObject().world().random().value());
}
