/*
 * Advances the runner in fixed steps, reading its speed afresh at each one.
 */
#include "track/spawners/jetpack_flight.h"

#include "run/runner/zorvik_character.h"

void WalkJetpackFlight(ZorvikCharacter& runner, const float seconds, const float step) {
    // A step of zero would keep elapsed from growing, so it walks nothing.
    for (float elapsed = 0.0f; step > 0.0f && elapsed < seconds; elapsed += step) {
        runner.SetCurrentDistance(runner.currentDistance() + runner.currentSpeed() * step);
    }
}
