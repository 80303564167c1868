#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/physics/query_trigger_interaction.h"

namespace ZK {

enum class HitOption { Distance = 0, Normal = 1, Point = 2 };

// Which animator floats take which part of a ray's hit.
struct RaycastParameter {
    std::vector<int> parameterHash;
    HitOption hitData = HitOption::Distance;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("parameterHash", &RaycastParameter::parameterHash).Field("hitData", &RaycastParameter::hitData);
    }
};

// Casts a ray every physics step and writes the hit's point, normal or distance into animator
// floats; on a miss the entries' parameters go back to their controller defaults.
class RaycastingToAnimatorParameter : public engine::Component {
    ENGINE_COMPONENT(RaycastingToAnimatorParameter)
public:
    static void Describe(engine::TypeBuilder<RaycastingToAnimatorParameter>& type);

    void FixedUpdate() override;

    engine::Vector3 m_direction{0.0f, 0.0f, 1.0f};
    bool m_localDirection = true;
    float m_distance = 0.0f;
    engine::QueryTriggerInteraction m_triggerAction = engine::QueryTriggerInteraction::UseGlobal;
    int m_collisionMask = 0;
    engine::Ref<engine::Animator> m_animator;
    std::vector<RaycastParameter> m_params;

private:
    static void RestoreDefault(engine::Animator& animator, int hash);
};

}  // namespace ZK
