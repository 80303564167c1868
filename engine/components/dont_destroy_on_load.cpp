/*
 * On waking, asks its world to keep its object across scene loads.
 */
#include "engine/components/dont_destroy_on_load.h"

#include "engine/core/world.h"

namespace engine {

void DontDestroyOnLoad::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }

}  // namespace engine
