/*
 * Sends the random start angle and the per-frame turn through one helper that adds to the local
 * rotation.
 */
#include "devtools/utilities/rotate.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

void Rotate::Start() { Turn(engine::Random::Range(0.0f, 360.0f)); }

void Rotate::Update() { Turn(rotationSpeed * engine::Time::deltaTime()); }

void Rotate::Turn(const float degrees) {
    // No axis, no turn.
    if (glm::length(rotationAxis) < 1e-5f) return;
    // The new turn multiplies on the right, so the axis is read in the object's own frame.
    transform().SetLocalRotation(transform().localRotation() * engine::Quat::AngleAxis(degrees, rotationAxis));
}
