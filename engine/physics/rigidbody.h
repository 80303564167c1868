#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

namespace physics_detail {
struct BodyProxy;
class PhysicsWorld;
}  // namespace physics_detail

// How AddForce changes the velocity: Force (mass x distance / time^2, over one step),
// Acceleration (over one step, mass ignored), Impulse (mass x velocity, at once) and
// VelocityChange (at once, mass ignored).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// World axes a body may not move along or turn about.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

// A body moved by the physics step, carrying the colliders on its object and below it.
// Dynamic bodies integrate their velocity exactly (position += velocity x step) under gravity,
// forces and contacts, and write their pose back to the transform after each step. Kinematic
// bodies follow their transform, their velocity and MovePosition; forces and contacts do not
// move them, but they push dynamic bodies and raise trigger hooks.
class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    ~Rigidbody() override;

    const Vector3& velocity() const { return m_velocity; }
    // Non-finite values are refused (logged).
    void SetVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { m_constraints = constraints; }
    float mass() const { return m_mass; }
    // Kept at 1e-7 or more; a bad value is logged.
    void SetMass(float mass);

    // Applied at the next physics step; ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from the explosion's position (moved down by upwardsModifier), falling
    // linearly from the full force at the centre to nothing at the radius (a radius of 0
    // reaches everywhere), measured to the body's origin and applied through it.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // Where the body is at the end of the next physics step (kinematic bodies move there
    // through the step, pushing what is in the way; dynamic ones are placed there first).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    static void Describe(TypeBuilder<Rigidbody>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;

    Vector3 m_velocity{0.0f};
    Vector3 m_angularVelocity{0.0f};
    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    Vector3 m_pendingVelocityChange{0.0f};
    std::optional<Vector3> m_movePosition;
    std::optional<Quaternion> m_moveRotation;
    physics_detail::BodyProxy* m_proxy = nullptr;
};

}  // namespace engine
