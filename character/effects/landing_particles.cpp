/*
 * Stateless helpers that take a landing from speed to share and from share to particle count, plus
 * the test for sewer floors.
 */
#include "character/effects/landing_particles.h"

#include <algorithm>
#include <cmath>

#include "character/character_texts.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "run/runner/zorvik_character.h"

namespace LandingParticles {

bool IsSewerFloor(const engine::GameObject* floor) {
    // Matches anywhere in the name and is case-sensitive, so a prefix or suffix on the floor's
    // name does no harm.
    return floor && floor->name().find(ZK::CharacterTexts::kSewerFloorName) != std::string::npos;
}

float VerticalSpeed(const ZorvikCharacter* runner) {
    const KinematicRigidbodyCharacterMotor* const motor = runner ? runner->motor() : nullptr;
    const engine::Rigidbody* const body = motor ? motor->rigidbody() : nullptr;
    return body ? std::abs(body->velocity().y) : 0.0f;
}

float Share(const float speed, const float minSpeed, const float maxSpeed) {
    // Equal ends leave no range: a landing is then either slow or fast.
    if (maxSpeed <= minSpeed) return speed >= maxSpeed ? 1.0f : 0.0f;
    // The divisor is above zero here. Speeds outside the range stick to its ends: between 2 and
    // 12, a speed of 15 gives 1.3 and is cut to 1.
    return std::clamp((speed - minSpeed) / (maxSpeed - minSpeed), 0.0f, 1.0f);
}

int Count(const float minCount, const float maxCount, const float share) {
    return engine::Mathf::RoundToInt(minCount + (maxCount - minCount) * share);
}

}  // namespace LandingParticles
