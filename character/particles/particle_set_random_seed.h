#pragma once

#include <cstdint>

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"

// Gives its particle system a seed, `m_seed` or a random one (`useRandom`), and starts it
// afresh with its children.
class ParticleSetRandomSeed : public ParticleComponent {
    ENGINE_COMPONENT(ParticleSetRandomSeed)
public:
    static constexpr double kRandomSeedRange = 487622304.0;

    static void Describe(engine::TypeBuilder<ParticleSetRandomSeed>& type);
    void Awake() override;

    std::uint32_t m_seed = 0;
    bool useRandom = false;
};
