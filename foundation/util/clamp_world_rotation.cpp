/*
 * Overwrites the object's world rotation from the stored Euler angles in Update, so a rotation set
 * elsewhere lasts only until then.
 */
#include "foundation/util/clamp_world_rotation.h"

#include "engine/math/quaternion.h"

namespace ZK {

void ClampWorldRotation::Describe(engine::TypeBuilder<ClampWorldRotation>& type) {
    type.Field("m_eulerWorldRotation", &ClampWorldRotation::m_eulerWorldRotation);
}

void ClampWorldRotation::Update() { transform().SetRotation(engine::Quat::Euler(m_eulerWorldRotation)); }

}  // namespace ZK
