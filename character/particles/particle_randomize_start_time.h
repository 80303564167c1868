#pragma once

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"

// Starts its particle system at a random point of its duration.
class ParticleRandomizeStartTime : public ParticleComponent {
    ENGINE_COMPONENT(ParticleRandomizeStartTime)
public:
    static void Describe(engine::TypeBuilder<ParticleRandomizeStartTime>& type);
    void Awake() override;
};
