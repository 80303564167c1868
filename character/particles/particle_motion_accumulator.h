#pragma once

#include <vector>

#include "character/particles/particle_component.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

// Base of the components that add up how far the rigid body among the parents moves while
// their particle system is paused: each physics step, the body's velocity times the step
// (`accumOffset`) and the step (`accumDeltaTime`). `m_x`, `m_y` and `m_z` are curves over a
// particle's normalised age.
class ParticleMotionAccumulator : public ParticleComponent {
public:
    void Awake() override;
    void FixedUpdate() override;

    engine::AnimationCurve m_x;
    engine::AnimationCurve m_y;
    engine::AnimationCurve m_z;
    engine::Vector3 accumOffset{0.0f};
    float accumDeltaTime = 0.0f;

protected:
    void ZeroAccumulators();

    std::vector<engine::Particle> m_particles;  // sized once to the system's maximum
};

// The fields every accumulating component shares, for its Describe.
template <class T>
void DescribeMotionFields(engine::TypeBuilder<T>& type) {
    DescribeRigidbodyField(type)
        .template Field<engine::AnimationCurve>("m_x", &T::m_x)
        .template Field<engine::AnimationCurve>("m_y", &T::m_y)
        .template Field<engine::AnimationCurve>("m_z", &T::m_z);
}
