#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"

// Base of the components that work on a particle system: `particleSystem` is the stored one,
// else (found once and kept) the one on the same object; `rigidbody` is the stored body, else
// the first among the object and its parents. A written value replaces the lookup.
class ParticleComponent : public engine::Component {
public:
    engine::ParticleSystem* particleSystem();
    void SetParticleSystem(engine::ParticleSystem* system) { m_particleSystem = system; }
    engine::Rigidbody* rigidbody();
    void SetRigidbody(engine::Rigidbody* body) { m_rigidbody = body; }

    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<engine::Rigidbody> m_rigidbody;
};

// Describes the stored system (and body) of a component derived from ParticleComponent.
template <class T>
engine::TypeBuilder<T>& DescribeParticleSystemField(engine::TypeBuilder<T>& type) {
    return type.template Field<engine::Ref<engine::ParticleSystem>>("m_particleSystem", &T::m_particleSystem);
}
template <class T>
engine::TypeBuilder<T>& DescribeRigidbodyField(engine::TypeBuilder<T>& type) {
    return DescribeParticleSystemField(type).template Field<engine::Ref<engine::Rigidbody>>("m_rigidbody", &T::m_rigidbody);
}
