/*
 * Steps the particles by hand each frame, and does nothing without a particle system.
 */
#include "minigame/effects/unscaled_particle_system.h"

#include "engine/core/time.h"

namespace Zorvik::MiniGame {

void UnscaledParticleSystem::Update() {
    if (m_particleSystem) m_particleSystem->Simulate(engine::Time::unscaledDeltaTime(), true, false);
}

}  // namespace Zorvik::MiniGame
