/*
 * Recomputes the direction to the target in every LateUpdate and rotates the world's up axis onto
 * it; without a target the rotation stays.
 */
#include "devtools/utilities/look_at.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace {
constexpr float kMinDistance = 0.00001f;
}  // namespace

engine::Vector3 LookAt::UpTowards(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 offset = to - from;
    const float distance = glm::length(offset);
    // The threshold keeps the division away from a length near zero. An offset of (0, 3, 4) has
    // length 5 and gives (0, 0.6, 0.8).
    return distance < kMinDistance ? engine::Vector3(0.0f) : offset / distance;
}

void LookAt::LateUpdate() {
    const engine::GameObject* const aim = target.Get();
    if (!aim) return;
    const engine::Vector3 up = UpTowards(transform().position(), aim->transform().position());
    // A zero up axis gives no rotation: the object keeps the one it has.
    if (up == engine::Vector3(0.0f)) return;
    transform().SetRotation(engine::Quat::FromToRotation(engine::Vector3(0.0f, 1.0f, 0.0f), up));
}
