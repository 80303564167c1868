/*
 * Retires an effect in a single coroutine that waits, stops the emitters and then schedules the
 * object's destruction.
 */
#include "engine/rendering/particle_stop_and_destroy.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/particle_system.h"

namespace engine {

void ParticleStopAndDestroy::StopAndDestroy(const float stopDelay, const float destroyTime) {
    // Ending the earlier coroutine first keeps its shorter delay from still taking effect.
    StopCoroutine(m_retire);
    m_retire = StartCoroutine(Retire(stopDelay, destroyTime));
}

void ParticleStopAndDestroy::StopAll(GameObject& object) {
    std::vector<ParticleSystem*> systems;
    object.GetComponentsInChildren(systems, true);
    for (ParticleSystem* const system : systems) system->Stop();
}

Routine ParticleStopAndDestroy::Retire(const float stopDelay, const float destroyTime) {
    co_await WaitForSeconds(stopDelay);
    StopAll(gameObject());
    // The destroy delay counts from here: delays of 2 and 3 seconds remove the object after about
    // 5.
    gameObject().world().Destroy(&gameObject(), destroyTime);
}

}  // namespace engine
