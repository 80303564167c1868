/*
 * Caches the rigid body at start, then asks it each physics step to move on from its current
 * position; without a body nothing happens.
 */
#include "devtools/utilities/kinematic_test.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

void KinematicTest::Start() { m_body = GetComponent<engine::Rigidbody>(); }

void KinematicTest::FixedUpdate() {
    engine::Rigidbody* const body = m_body.Get();
    if (!body) return;
    body->MovePosition(body->transform().position() + velocity * engine::Time::deltaTime());
}
