/*
 * Builds a contact as a snapshot: positions, ids, relative velocity and start time are fixed at
 * construction, and only the age is worked out on demand.
 */
#include "services/crosspromotion/unscaled_collision.h"

#include <functional>

#include "engine/core/time.h"
#include "services/crosspromotion/unscaled_physics_object.h"

UnscaledCollision::UnscaledCollision(const engine::Vector3& point, const engine::Vector3& normal,
                                     UnscaledPhysicsObject& otherObject, UnscaledPhysicsObject& thisObject)
    : m_point(point),
      m_normal(normal),
      m_otherObject(&otherObject),
      m_thisObject(&thisObject),
      m_otherId(otherObject.GetInstanceID()),
      m_thisId(thisObject.GetInstanceID()),
      m_relativeVelocity(otherObject.velocity() - thisObject.velocity()),
      m_initialCollitionTime(engine::Time::unscaledTime()) {}

float UnscaledCollision::collisionTime() const { return engine::Time::unscaledTime() - m_initialCollitionTime; }

// Hashes just the two ids that operator== compares, so equal contacts hash alike; the differing
// factors tell the roles apart.
std::size_t UnscaledCollision::GetHashCode() const {
    const std::hash<int> hash;
    return 31 * hash(m_thisId) + 37 * hash(m_otherId);
}
