#pragma once

#include <vector>

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Carries the live particles along with the rigid body among its parents, each physics step:
// the body's velocity scaled per local axis by `inheritVelocityScale`.
class ParticleInheritVelocityAxis : public ParticleComponent {
    ENGINE_COMPONENT(ParticleInheritVelocityAxis)
public:
    static void Describe(engine::TypeBuilder<ParticleInheritVelocityAxis>& type);

    void Awake() override;
    void FixedUpdate() override;

    const engine::Vector3& inheritVelocityScale() const { return m_inheritVelocityScale; }
    void SetInheritVelocityScale(const engine::Vector3& scale) { m_inheritVelocityScale = scale; }

    engine::Vector3 m_inheritVelocityScale{1.0f};

private:
    std::vector<engine::Particle> m_particles;  // sized once to the system's maximum
};
