/*
 * Turns movement of a reference transform into emitted particles. Each late update measures the
 * step since the last one in the reference's local axes, adds it to a running distance per axis,
 * and pays whole particles out of that distance.
 */
#include "character/particles/particle_emit_distance_axis.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"

void ParticleEmitDistanceAxis::Describe(engine::TypeBuilder<ParticleEmitDistanceAxis>& type) {
    DescribeParticleSystemField(type)
        .Field("m_refTransform", &ParticleEmitDistanceAxis::m_refTransform)
        .Field("m_particlesPerDistance", &ParticleEmitDistanceAxis::m_particlesPerDistance)
        .Field("m_useRigidbody", &ParticleEmitDistanceAxis::m_useRigidbody);
}

engine::Transform* ParticleEmitDistanceAxis::refTransform() {
    if (!m_refTransform) {
        if (!m_useRigidbody) {
            // The choice is stored, so changing `m_useRigidbody` after a reference has been found
            // has no effect.
            m_refTransform = &gameObject();
        } else if (engine::Rigidbody* const body = rigidbody()) {
            m_refTransform = &body->gameObject();
        }
    }
    engine::GameObject* const reference = m_refTransform.Get();
    return reference ? &reference->transform() : nullptr;
}

void ParticleEmitDistanceAxis::SetRefTransform(engine::Transform* reference) {
    m_refTransform = reference ? &reference->gameObject() : nullptr;
}

void ParticleEmitDistanceAxis::Start() {
    // Without this the first update would count the distance from the world origin as movement.
    if (const engine::Transform* const reference = refTransform()) m_lastPosition = reference->position();
}

void ParticleEmitDistanceAxis::LateUpdate() {
    const engine::Transform* const reference = refTransform();
    if (!reference) return;
    const engine::Vector3 moved = reference->InverseTransformPoint(m_lastPosition);
    int due = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Distances are absolute, so moving back and forth adds up instead of cancelling out.
        m_distance[axis] += std::abs(moved[axis]);
        const float rate = m_particlesPerDistance[axis];
        // This also guards the division below. An axis without a positive rate still gathers
        // distance, which is paid out if its rate is raised later.
        if (rate <= 0.0f || m_distance[axis] <= 0.0f) continue;
        const int n = static_cast<int>(std::abs(std::floor(m_distance[axis] * rate)));
        // At rate 2 a distance of 1.3 gives floor(2.6) = 2 particles and keeps 1.3 - 2 / 2 = 0.3
        // for later updates.
        m_distance[axis] -= static_cast<float>(n) / rate;
        due += n;
    }
    if (engine::ParticleSystem* const system = particleSystem()) system->Emit(due);
    m_lastPosition = reference->position();
}
