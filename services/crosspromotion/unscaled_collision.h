#pragma once

#include <cstddef>

#include "engine/core/object.h"
#include "engine/math/vector.h"

class UnscaledPhysicsObject;

// One contact of the unscaled physics, seen from the body that detected it (`thisObject`).
// Two contacts are the same contact when they join the same two bodies in the same roles, so a
// contact keeps its identity from step to step whatever its point and normal.
class UnscaledCollision {
public:
    // Takes the relative velocity and the start time from the two bodies now.
    UnscaledCollision(const engine::Vector3& point, const engine::Vector3& normal, UnscaledPhysicsObject& otherObject,
                      UnscaledPhysicsObject& thisObject);

    const engine::Vector3& point() const { return m_point; }
    const engine::Vector3& normal() const { return m_normal; }
    // The bodies; null once destroyed.
    UnscaledPhysicsObject* otherObject() const { return m_otherObject.Get(); }
    UnscaledPhysicsObject* thisObject() const { return m_thisObject.Get(); }
    // Velocity of otherObject minus that of thisObject when the contact was made.
    const engine::Vector3& relativeVelocity() const { return m_relativeVelocity; }
    float initialCollitionTime() const { return m_initialCollitionTime; }
    // Unscaled seconds since the contact was made.
    float collisionTime() const;

    std::size_t GetHashCode() const;
    bool operator==(const UnscaledCollision& other) const {
        return m_thisId == other.m_thisId && m_otherId == other.m_otherId;
    }

private:
    engine::Vector3 m_point;
    engine::Vector3 m_normal;
    engine::Ref<UnscaledPhysicsObject> m_otherObject;
    engine::Ref<UnscaledPhysicsObject> m_thisObject;
    // Identities that outlive the bodies, so a contact of a destroyed body still compares.
    int m_otherId;
    int m_thisId;
    engine::Vector3 m_relativeVelocity;
    float m_initialCollitionTime;
};
