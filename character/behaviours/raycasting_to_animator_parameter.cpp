/*
 * Casts one ray per physics step from the object and feeds the result to float parameters of an
 * animator. Each entry in the list chooses which part of the hit it wants: the distance, the point
 * or the normal. On a miss the listed parameters go back to their defaults, so no old hit data
 * stays behind. Without an animator no ray is cast.
 */
#include "character/behaviours/raycasting_to_animator_parameter.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace ZK {

void RaycastingToAnimatorParameter::Describe(engine::TypeBuilder<RaycastingToAnimatorParameter>& type) {
    type.Field("m_direction", &RaycastingToAnimatorParameter::m_direction)
        .Field("m_localDirection", &RaycastingToAnimatorParameter::m_localDirection)
        .Field("m_distance", &RaycastingToAnimatorParameter::m_distance)
        .Field("m_triggerAction", &RaycastingToAnimatorParameter::m_triggerAction)
        .Field("m_collisionMask", &RaycastingToAnimatorParameter::m_collisionMask)
        .Field("m_animator", &RaycastingToAnimatorParameter::m_animator)
        .Field("m_params", &RaycastingToAnimatorParameter::m_params);
}

void RaycastingToAnimatorParameter::FixedUpdate() {
    engine::Animator* const animator = m_animator.Get();
    if (!animator) return;
    const engine::Transform& origin = transform();
    // A local direction turns with the object; otherwise the vector is used as a world direction.
    const engine::Vector3 direction = m_localDirection ? origin.TransformDirection(m_direction) : m_direction;
    engine::RaycastHit hit;
    const bool hits = gameObject().world().physics().Raycast(origin.position(), direction, hit, m_distance,
                                                             m_collisionMask, m_triggerAction);
    for (const RaycastParameter& entry : m_params) {
        if (!hits) {
            // Covers the whole list, including hashes that a hit would not write.
            for (const int hash : entry.parameterHash) RestoreDefault(*animator, hash);
            continue;
        }
        if (entry.hitData == HitOption::Distance) {
            // A distance is a single number, so only the first hash is used, and an empty list is
            // skipped.
            if (!entry.parameterHash.empty()) animator->SetFloat(entry.parameterHash[0], hit.distance);
            continue;
        }
        const engine::Vector3& value = entry.hitData == HitOption::Point ? hit.point : hit.normal;
        // The hashes stand for x, y and z in that order. Two hashes receive x and y only, and a
        // fourth is ignored.
        for (std::size_t axis = 0; axis < 3 && axis < entry.parameterHash.size(); ++axis) {
            animator->SetFloat(entry.parameterHash[axis], value[static_cast<glm::length_t>(axis)]);
        }
    }
}

// Finds the parameter by hash, since its declared type decides the setter. The first match ends
// the search, and an unknown hash changes nothing.
void RaycastingToAnimatorParameter::RestoreDefault(engine::Animator& animator, const int hash) {
    for (const engine::AnimatorParameter& parameter : animator.parameters()) {
        if (parameter.nameHash != hash) continue;
        switch (parameter.type) {
            case engine::AnimatorParameterType::Float: animator.SetFloat(hash, parameter.defaultValue); break;
            case engine::AnimatorParameterType::Int:
                // Defaults are stored as floats, so the cast drops a fraction: 2.9 becomes 2.
                animator.SetInteger(hash, static_cast<int>(parameter.defaultValue));
                break;
            case engine::AnimatorParameterType::Bool: animator.SetBool(hash, parameter.defaultValue != 0.0f); break;
            // A trigger has no value to restore, so it is left as it is.
            case engine::AnimatorParameterType::Trigger: break;
        }
        return;
    }
}

}  // namespace ZK
