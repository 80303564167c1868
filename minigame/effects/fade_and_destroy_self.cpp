/*
 * Runs two timed phases on one clock: Update advances elapsedTime each frame, and the Fade
 * coroutine reads it every 0.1 seconds. The first phase lowers the emission, the second the
 * sprite's alpha, and destroying tells them apart.
 */
#include "minigame/effects/fade_and_destroy_self.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace Zorvik::MiniGame {

void FadeAndDestroySelf::Describe(engine::TypeBuilder<FadeAndDestroySelf>& type) {
    type.Field("fadeTime", &FadeAndDestroySelf::fadeTime)
        .Field("destroyTime", &FadeAndDestroySelf::destroyTime)
        .Field("destroy", &FadeAndDestroySelf::destroy)
        .Field("spriteToFade", &FadeAndDestroySelf::m_spriteToFade);
}

void FadeAndDestroySelf::Awake() {
    m_particleSystem = GetComponent<engine::ParticleSystem>();
    // Kept as the reference for scaling, because Fade overwrites the live rate and a later enable
    // must start from the full one.
    if (m_particleSystem) startEmissionRate = m_particleSystem->rateOverTime;
}

void FadeAndDestroySelf::OnEnable() {
    elapsedTime = 0.0f;
    m_fade = StartCoroutine(Fade());
}

void FadeAndDestroySelf::OnDisable() {
    if (m_fade) StopCoroutine(m_fade);
    m_fade = {};
}

void FadeAndDestroySelf::Update() { elapsedTime += engine::Time::deltaTime(); }

engine::Routine FadeAndDestroySelf::Fade() {
    destroying = false;
    const engine::Color start = m_spriteToFade ? m_spriteToFade->color : engine::Color::white();
    while (true) {
        if (!destroying) {
            // A fadeTime of zero or less ends the phase at once and avoids the division. With 5
            // seconds, 2 elapsed give t = 0.4 and 60 % of the starting rate.
            const float t = fadeTime > 0.0f ? engine::Mathf::Clamp01(elapsedTime / fadeTime) : 1.0f;
            if (t < 1.0f) {
                if (m_particleSystem) m_particleSystem->rateOverTime = startEmissionRate * (1.0f - t);
            } else {
                if (m_particleSystem) m_particleSystem->rateOverTime = 0.0f;
                destroying = true;
                // The second phase measures destroyTime from zero on the same clock.
                elapsedTime = 0.0f;
                // The removal is delayed by destroyTime, which leaves the sprite time to fade.
                if (destroy) gameObject().world().Destroy(&transform().root().gameObject(), destroyTime);
            }
        } else if (m_spriteToFade) {
            const float t = destroyTime > 0.0f ? engine::Mathf::Clamp01(elapsedTime / destroyTime) : 1.0f;
            m_spriteToFade->color = engine::Color(start.r, start.g, start.b, start.a * (1.0f - t));
        }
        co_await engine::WaitForSeconds(kStep);
    }
}

}  // namespace Zorvik::MiniGame
