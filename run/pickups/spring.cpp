/*
 * Names the spring's tunable fields for the type registry, finds its animation on waking and, on
 * use, sets the flag that SpringHandler checks before a launch.
 */
#include "run/pickups/spring.h"

#include "engine/core/game_object.h"

void Spring::Describe(engine::TypeBuilder<Spring>& type) {
    type.Field("forwardSpeed", &Spring::forwardSpeed)
        .Field("jumpPower", &Spring::jumpPower)
        .Field("disableCrouch", &Spring::disableCrouch)
        .Field("springType", &Spring::springType);
}

void Spring::Awake() { m_animation = gameObject().GetComponentInChildren<engine::Animation>(true); }

void Spring::Use() {
    m_used = true;
    // A spring without an animation still counts as used.
    if (engine::Animation* const animation = m_animation.Get()) animation->Play();
}
