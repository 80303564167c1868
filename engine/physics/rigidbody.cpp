/*
 * Holds the motion state of a body: the setters, forces and moves here only change member fields,
 * and none of them touches Bullet. Vectors and rotations are checked for finiteness first, so a
 * bad one is logged and the old value stays. Forces of the four modes end up in one summed
 * velocity change. Enabling the component adds it to the world's physics; disabling or destroying
 * it removes it again.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

namespace engine {

namespace {

// Above zero because AddForce divides by the mass.
constexpr float kMinMass = 1e-7f;

float SanitizedMass(float mass, const GameObject& object) {
    if (std::isfinite(mass) && mass >= kMinMass) return mass;
    Log::Warning("Physics: Rigidbody on '" + object.name() + "' needs a positive mass; using " +
                 std::to_string(kMinMass));
    return kMinMass;
}

// True means the caller must drop the value; the error is already logged.
bool Refused(const Vector3& value, const char* what, const GameObject& object) {
    if (physics_detail::IsFinite(value)) return false;
    Log::Error(std::string("Physics: Rigidbody on '") + object.name() + "' refused a non-finite " + what);
    return true;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (Physics* physics = gameObject().world().existingPhysics()) physics->Remove(*this);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Refused(velocity, "velocity", gameObject())) m_velocity = velocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!Refused(velocity, "angular velocity", gameObject())) m_angularVelocity = velocity;
}

void Rigidbody::SetMass(float mass) { m_mass = SanitizedMass(mass, gameObject()); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_isKinematic || Refused(force, "force", gameObject())) return;
    // Step and mass are taken at the time of the call, so a later SetMass does not rescale what is
    // already pending. With mass 2 and a step of 0.02, a Force of 10 adds 0.1 and an Impulse of 10
    // adds 5.
    const float step = static_cast<float>(gameObject().world().time().fixedDeltaTime);
    switch (mode) {
        case ForceMode::Force: m_pendingVelocityChange += force / m_mass * step; break;
        case ForceMode::Acceleration: m_pendingVelocityChange += force * step; break;
        case ForceMode::Impulse: m_pendingVelocityChange += force / m_mass; break;
        case ForceMode::VelocityChange: m_pendingVelocityChange += force; break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        Refused(explosionPosition, "explosion position", gameObject())) {
        return;
    }
    const Vector3 position = transform().position();
    const float distance = Distance(position, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // At distance 4 of radius 10 the factor is 0.6; the return above keeps it from going negative.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // The lowered centre only tilts the direction; the distance above is measured to the real one.
    const Vector3 away = Normalize(position - (explosionPosition - Vec3::up * upwardsModifier));
    // A zero direction becomes straight up, so the push is not lost.
    AddForce((away == Vector3(0.0f) ? Vec3::up : away) * explosionForce * falloff, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Refused(position, "position", gameObject())) m_movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (physics_detail::IsFinite(rotation)) {
        m_moveRotation = glm::normalize(rotation);
    } else {
        Log::Error("Physics: Rigidbody on '" + gameObject().name() + "' refused a non-finite rotation");
    }
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::m_mass)
        .Field("isKinematic", &Rigidbody::m_isKinematic)
        .Field("useGravity", &Rigidbody::m_useGravity)
        .Field("constraints", &Rigidbody::m_constraints);
}

void Rigidbody::OnEnable() {
    // The mass field described above can be set without SetMass, so it is checked before the body
    // is added.
    m_mass = SanitizedMass(m_mass, gameObject());
    gameObject().world().physics().Add(*this);
}

void Rigidbody::OnDisable() {
    if (Physics* physics = gameObject().world().existingPhysics()) physics->Remove(*this);
}

}  // namespace engine
