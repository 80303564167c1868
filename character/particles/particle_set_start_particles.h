/*
 * Holds a serialisable copy of an engine particle and the component that owns a list of them.
 * DescribeRecord names the fields for reading and ToParticle converts a filled record; the
 * component's Start uses the converted list.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// One stored particle; `lifetime` is its remaining lifetime.
struct ParticleSerializable {
    float angularVelocity = 0.0f;
    engine::Vector3 angularVelocity3D{0.0f};
    float lifetime = 0.0f;
    engine::Vector3 position{0.0f};
    std::uint32_t randomSeed = 0;
    float rotation = 0.0f;
    engine::Vector3 rotation3D{0.0f};
    // Opaque white, so a record without a colour leaves the particle untinted.
    engine::Color32 startColor{255, 255, 255, 255};
    // The whole lifespan, as against `lifetime`, which is what is left of it.
    float startLifetime = 0.0f;
    float startSize = 0.0f;
    engine::Vector3 startSize3D{0.0f};
    engine::Vector3 velocity{0.0f};

    // Builds a new particle and leaves the record unchanged.
    engine::Particle ToParticle() const;

    // Works with whatever builder offers a chainable Field call. The names are the keys of the
    // stored data, so renaming one cuts it off from data already saved.
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("angularVelocity", &ParticleSerializable::angularVelocity)
            .Field("angularVelocity3D", &ParticleSerializable::angularVelocity3D)
            .Field("lifetime", &ParticleSerializable::lifetime)
            .Field("position", &ParticleSerializable::position)
            .Field("randomSeed", &ParticleSerializable::randomSeed)
            .Field("rotation", &ParticleSerializable::rotation)
            .Field("rotation3D", &ParticleSerializable::rotation3D)
            .Field("startColor", &ParticleSerializable::startColor)
            .Field("startLifetime", &ParticleSerializable::startLifetime)
            .Field("startSize", &ParticleSerializable::startSize)
            .Field("startSize3D", &ParticleSerializable::startSize3D)
            .Field("velocity", &ParticleSerializable::velocity);
    }
};

// Starts its particle system with stored live particles.
class ParticleSetStartParticles : public ParticleComponent {
    ENGINE_COMPONENT(ParticleSetStartParticles)
public:
    static void Describe(engine::TypeBuilder<ParticleSetStartParticles>& type);
    void Start() override;

    // Authored list, handed over in this order.
    std::vector<ParticleSerializable> m_startParticles;
};
