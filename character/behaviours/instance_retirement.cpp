/*
 * Ends an effect through its own stopper component if it has one, otherwise by stopping and
 * destroying it directly.
 */
#include "character/behaviours/instance_retirement.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/particle_stop_and_destroy.h"

namespace ZK {

void RetireInstance(engine::GameObject& instance, const float destroyDelay, const float destroyTime) {
    if (auto* const stopper = instance.GetComponent<engine::ParticleStopAndDestroy>()) {
        stopper->StopAndDestroy(destroyDelay, destroyTime);
        return;
    }
    engine::ParticleStopAndDestroy::StopAll(instance);
    // destroyDelay plays no part here: with 2 and 5 the object goes after 5, not 7.
    instance.world().Destroy(&instance, destroyTime);
}

}  // namespace ZK
