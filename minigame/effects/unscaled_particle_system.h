#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/rendering/particle_system.h"

namespace Zorvik::MiniGame {

// Advances its particle system (and those below it) by real time, so the effect plays on while
// the game is paused.
class UnscaledParticleSystem : public engine::Component {
    ENGINE_COMPONENT_NAMED(UnscaledParticleSystem, "Zorvik.MiniGame.UnscaledParticleSystem")
public:
    void Start() override { m_particleSystem = GetComponent<engine::ParticleSystem>(); }
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
};

}  // namespace Zorvik::MiniGame
