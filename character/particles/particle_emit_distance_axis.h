#pragma once

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Transform;
}

// Emits particles for the distance its reference moves, per local axis: `m_particlesPerDistance`
// particles a unit on each axis, the rest of a unit kept for later. The reference is the stored
// one, else the transform of the rigid body among the parents (`m_useRigidbody`; none without
// a body), else its own transform.
class ParticleEmitDistanceAxis : public ParticleComponent {
    ENGINE_COMPONENT(ParticleEmitDistanceAxis)
public:
    static void Describe(engine::TypeBuilder<ParticleEmitDistanceAxis>& type);

    void Start() override;
    void LateUpdate() override;

    engine::Transform* refTransform();
    void SetRefTransform(engine::Transform* reference);

    engine::Vector3 m_particlesPerDistance{0.0f};
    bool m_useRigidbody = true;
    engine::Vector3 m_lastPosition{0.0f};
    engine::Vector3 m_distance{0.0f};

private:
    engine::Ref<engine::GameObject> m_refTransform;  // the reference's object
};
