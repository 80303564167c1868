#pragma once

#include "engine/math/vector.h"

namespace engine {
class AudioSource;
class GameObject;
class World;
}  // namespace engine

// The sounds and effect copies the pickups leave behind when they go.
namespace PickupFx {

// How long a detached sound or an effect copy stays.
inline constexpr double kEffectSeconds = 2.0;

// Plays the source away from its pickup: enabled, detached, played, its object destroyed 2 s later.
void PlayDetached(engine::AudioSource* source);
// A copy of the effect template at the position, destroyed `seconds` later; nothing without a template.
void SpawnEffect(engine::World& world, const engine::GameObject* effect, const engine::Vector3& position,
                 double seconds = kEffectSeconds);

}  // namespace PickupFx
