/*
 * Advances the simulation by one fixed interval and carries state between the Rigidbody components
 * and Bullet. Step first syncs transforms, then PrepareBody writes velocities, gravity,
 * constraints and requested moves into each body, Bullet integrates, and FinishBody writes poses
 * and velocities back. The pose saved in stepStart links the two halves: it tells whether a body
 * moved and is what a failed body returns to. Crossed triggers and contacts are evaluated last, on
 * the final poses.
 */
#include <string>

#include <LinearMath/btTransformUtil.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

// One physics step: the bodies' settings go into Bullet, Bullet steps once, the poses come back.
namespace engine::physics_detail {

namespace {

// Gives a factor per axis, 0 where frozen and 1 where free: freezing only y yields (1, 0, 1).
// Multiplying a velocity by it removes the frozen parts.
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f, HasAny(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

void PhysicsWorld::Step(float dt, const Vector3& gravity) {
    Sync();
    for (const auto& body : m_bodies) PrepareBody(*body, dt, gravity);
    // No substeps: one internal step of exactly dt.
    m_dynamics->stepSimulation(dt, 0, dt);
    for (const auto& body : m_bodies) FinishBody(*body);
    FindCrossedTriggers();
    m_contacts.Collect(*this);
}

// Turns the component's settings and one-time requests into Bullet state. A kinematic body gets a
// target pose, a dynamic one velocities and factors.
void PhysicsWorld::PrepareBody(BodyProxy& body, float dt, const Vector3& gravity) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& rigid = *body.body;
    body.stepStart = rigid.getWorldTransform();
    if (body.kinematic) {
        btTransform target = body.stepStart;
        // A requested position takes precedence over the velocity for this step; the two are not
        // added.
        if (rigidbody.m_movePosition) {
            target.setOrigin(ToBullet(*rigidbody.m_movePosition));
        } else {
            target.setOrigin(body.stepStart.getOrigin() + ToBullet(rigidbody.m_velocity) * dt);
        }
        if (rigidbody.m_moveRotation) {
            target.setRotation(ToBullet(*rigidbody.m_moveRotation));
        } else if (rigidbody.m_angularVelocity != Vector3(0.0f)) {
            btTransform turned;
            // Called with no linear velocity, as just the turned basis is used; the origin was set
            // above.
            btTransformUtil::integrateTransform(body.stepStart, btVector3(0, 0, 0), ToBullet(rigidbody.m_angularVelocity),
                                                dt, turned);
            target.setBasis(turned.getBasis());
        }
        // Bullet reads the kinematic velocity from the move between these two poses.
        rigid.setInterpolationWorldTransform(body.stepStart);
        rigid.setWorldTransform(target);
        // Derived from the real move, so that a requested position counts as well: 0.5 units in a
        // dt of 0.02 is a velocity of 25. This needs a dt other than zero.
        body.stepVelocity = ToEngine(target.getOrigin() - body.stepStart.getOrigin()) / dt;
    } else {
        // The inertia depends on the child shapes too, so a changed set of children calls for this
        // even at the same mass.
        if (body.massDirty || rigidbody.m_mass != body.builtMass) ApplyMass(body);
        const RigidbodyConstraints frozen = rigidbody.m_constraints;
        const Vector3 linear = FreeAxes(frozen, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                        RigidbodyConstraints::FreezePositionZ);
        const Vector3 angular = FreeAxes(frozen, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                         RigidbodyConstraints::FreezeRotationZ);
        rigid.setLinearFactor(ToBullet(linear));
        rigid.setAngularFactor(ToBullet(angular));
        rigid.setGravity(ToBullet(rigidbody.m_useGravity ? gravity : Vector3(0.0f)));
        // On a dynamic body a requested pose is a jump made before the step, and it leaves the
        // velocity alone.
        if (rigidbody.m_movePosition || rigidbody.m_moveRotation) {
            btTransform placed = body.stepStart;
            if (rigidbody.m_movePosition) placed.setOrigin(ToBullet(*rigidbody.m_movePosition));
            if (rigidbody.m_moveRotation) placed.setRotation(ToBullet(*rigidbody.m_moveRotation));
            rigid.setWorldTransform(placed);
            rigid.setInterpolationWorldTransform(placed);
            body.stepStart = placed;
        }
        // The pending change is added before the factors apply, so a push along a frozen axis is
        // lost and not stored for later.
        const Vector3 velocity = (rigidbody.m_velocity + rigidbody.m_pendingVelocityChange) * linear;
        rigid.setLinearVelocity(ToBullet(velocity));
        rigid.setAngularVelocity(ToBullet(rigidbody.m_angularVelocity * angular));
        body.stepVelocity = velocity;
    }
    // Requests last for one step; left in place, they would be applied again on the next.
    rigidbody.m_pendingVelocityChange = Vector3(0.0f);
    rigidbody.m_movePosition.reset();
    rigidbody.m_moveRotation.reset();
}

void PhysicsWorld::FinishBody(BodyProxy& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& rigid = *body.body;
    const btTransform& now = rigid.getWorldTransform();
    const Vector3 position = ToEngine(now.getOrigin());
    const Quaternion rotation = ToEngine(now.getRotation());
    // Falls back to the pose from before the step and zeroes both velocities, so the bad numbers
    // reach neither the transform nor the next step.
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Error("Physics: Rigidbody on '" + rigidbody.gameObject().name() + "' left the finite world; it is stopped");
        rigid.setWorldTransform(body.stepStart);
        rigid.setInterpolationWorldTransform(body.stepStart);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigidbody.m_velocity = Vector3(0.0f);
        rigidbody.m_angularVelocity = Vector3(0.0f);
        return;
    }
    // A kinematic body keeps the velocity its user set, since that is an input and not a result.
    if (!body.kinematic) {
        rigidbody.m_velocity = ToEngine(rigid.getLinearVelocity());
        rigidbody.m_angularVelocity = ToEngine(rigid.getAngularVelocity());
    }
    if (now == body.stepStart) return;
    Transform& transform = rigidbody.transform();
    transform.SetPositionAndRotation(position, rotation);
    // Taken after the write, so the next SyncBody sees a matching transform and does not treat the
    // step's own result as a move from outside.
    body.snapshot.Capture(transform);
    m_dynamics->updateSingleAabb(&rigid);
}

}  // namespace engine::physics_detail
