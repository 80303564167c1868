#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/sprite_renderer.h"

namespace Zorvik::MiniGame {

// Turns its particle emission down to nothing over fadeTime, then fades its sprite out over
// destroyTime and removes the whole effect (its topmost ancestor).
class FadeAndDestroySelf : public engine::Component {
    ENGINE_COMPONENT_NAMED(FadeAndDestroySelf, "Zorvik.MiniGame.FadeAndDestroySelf")
public:
    static constexpr double kStep = 0.1;

    static void Describe(engine::TypeBuilder<FadeAndDestroySelf>& type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float fadeTime = 5.0f;
    float destroyTime = 3.0f;
    float elapsedTime = 0.0f;
    float startEmissionRate = 0.0f;
    bool destroying = false;
    bool destroy = true;

private:
    engine::Routine Fade();

    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<engine::SpriteRenderer> m_spriteToFade;
    engine::Coroutine m_fade;
};

}  // namespace Zorvik::MiniGame
