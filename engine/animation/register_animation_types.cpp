/*
 * Registers the animation components in a single call, so a caller needs neither their headers nor
 * their names to do it.
 */
#include "engine/animation/register_animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterComponent<Animation>();
    RegisterComponent<Animator>();
    RegisterComponent<PlayableDirector>();
}

}  // namespace engine
