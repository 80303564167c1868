#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine {

// Retires a particle effect gracefully: stops the emitters of its object and descendants after
// a delay, so the particles in flight fade, and destroys the object some time later.
class ParticleStopAndDestroy : public Component {
    ENGINE_COMPONENT(ParticleStopAndDestroy)
public:
    // Stops emission after `stopDelay` seconds of game time, destroys the object `destroyTime`
    // seconds after that. A second call starts over.
    void StopAndDestroy(float stopDelay, float destroyTime);
    // Stops every particle system of the object and its descendants, active or not.
    static void StopAll(GameObject& object);

private:
    Routine Retire(float stopDelay, float destroyTime);

    Coroutine m_retire;
};

}  // namespace engine
