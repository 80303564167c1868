#pragma once

namespace engine {
class GameObject;
}

namespace ZK {

// Retires an effect instance: a particle stop-and-destroy component on it stops emission after
// `destroyDelay` and destroys it `destroyTime` later; without one, every particle system in it
// stops at once and it is destroyed after `destroyTime`.
void RetireInstance(engine::GameObject& instance, float destroyDelay, float destroyTime);

}  // namespace ZK
