/*
 * Applies the seed once, on waking: it is chosen, written to the system, and then a simulation of
 * zero seconds restarts it before Play.
 */
#include "character/particles/particle_set_random_seed.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void ParticleSetRandomSeed::Describe(engine::TypeBuilder<ParticleSetRandomSeed>& type) {
    DescribeParticleSystemField(type)
        .Field("m_seed", &ParticleSetRandomSeed::m_seed)
        .Field("useRandom", &ParticleSetRandomSeed::useRandom);
}

void ParticleSetRandomSeed::Awake() {
    engine::ParticleSystem* const system = particleSystem();
    if (!system) return;
    std::uint32_t seed = m_seed;
    if (useRandom) {
        system->Stop();
        // Multiplied as double, because a float this large can't hold every whole number.
        seed = static_cast<std::uint32_t>(static_cast<double>(gameObject().world().random().value()) * kRandomSeedRange);
    }
    // Written before Simulate, so that the restart already runs with this seed.
    system->randomSeed = seed;
    system->Simulate(0.0f, true, true);
    system->Play();
}
