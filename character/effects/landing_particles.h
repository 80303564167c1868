#pragma once

#include <string_view>

namespace engine {
class GameObject;
}
class ZorvikCharacter;

// Shared rules of the landing splash and the landing dust.
namespace LandingParticles {

// Whether the floor is a sewer floor (its name holds "Alcantarilla"); false for none.
bool IsSewerFloor(const engine::GameObject* floor);
// The runner's absolute vertical rigid-body speed; 0 without a motor or body.
float VerticalSpeed(const ZorvikCharacter* runner);
// Where a landing speed falls between the slowest and the fastest landing, 0..1.
float Share(float speed, float minSpeed, float maxSpeed);
// minCount + (maxCount - minCount) x share, rounded half to even.
int Count(float minCount, float maxCount, float share);

}  // namespace LandingParticles
