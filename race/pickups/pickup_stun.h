#pragma once

#include <optional>
#include <span>

class ZorvikCharacter;

// The stun the mine, the rocket and the orb give a victim.
namespace PickupStun {

// The factor of a place in a per-place table, the place clamped to the table; 1 for none.
float PlaceFactor(std::span<const float> factors, int place);
// The runner's race place from its record (0 when the rules do not know it).
int PlaceOf(const ZorvikCharacter& runner);

// A worn bubble takes the hit (the host ends it at its next update) and none is returned.
// Otherwise the victim stands still for stunDuration x the factor of its place: the speed
// multiplier "smStun" + id, the rig's stun for that time and the Stunned event; that time is
// returned.
std::optional<float> StunVictim(ZorvikCharacter& victim, float stunDuration, std::span<const float> factors);

}  // namespace PickupStun
