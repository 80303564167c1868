/*
 * Reads the current runner's velocity after the frame's updates and turns the object to face the
 * opposite way; without rules or a runner the rotation stays.
 */
#include "devtools/utilities/force_look_direction.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

void ForceLookDirection::LateUpdate() {
    // lookDirection acts only as a switch here; its value never enters the rotation.
    if (lookDirection == engine::Vector3(0.0f)) return;
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    if (!runner) return;
    const engine::Vector3 velocity = runner->velocity();
    // A runner standing still gives no direction; the object keeps its rotation.
    if (glm::length(velocity) < 1e-5f) return;
    transform().SetRotation(engine::Quat::LookRotation(-velocity));
}
