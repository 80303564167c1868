/*
 * Plays the particles under the main camera; without one, just the rest of the chain runs.
 */
#include "character/effects/effect_particles_on_camera.h"

#include "engine/rendering/camera.h"

namespace ZK {

void EffectParticlesOnCamera::Execute(ZorvikCharacter& character) {
    if (engine::Camera* const camera = engine::Camera::main()) PlayUnder(camera->transform());
    Effect::Execute(character);
}

}  // namespace ZK
