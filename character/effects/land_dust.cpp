/*
 * Emits a burst of dust on Grounded messages, sized by the runner's vertical speed. Awake caches
 * the particle system on this object and the runner above it, then listens until OnDestroy; the
 * arithmetic lives in LandingParticles.
 */
#include "character/effects/land_dust.h"

#include "character/effects/landing_particles.h"
#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"

void LandDust::Describe(engine::TypeBuilder<LandDust>& type) {
    type.Field("m_minCount", &LandDust::m_minCount)
        .Field("m_maxCount", &LandDust::m_maxCount)
        .Field("m_minSpeed", &LandDust::m_minSpeed)
        .Field("m_maxSpeed", &LandDust::m_maxSpeed);
}

void LandDust::Awake() {
    m_particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    Subscribe(true);
}

void LandDust::OnDestroy() { Subscribe(false); }

void LandDust::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::CharacterEvents::Grounded,
                            Callback<engine::GameObject*>::Bind<&LandDust::OnCharacterGrounded>(this));
}

void LandDust::OnCharacterGrounded(engine::GameObject* floor) {
    engine::ParticleSystem* const system = m_particleSystem.Get();
    if (!system || LandingParticles::IsSewerFloor(floor)) return;
    // With the default ranges, a landing at speed 7 gives a share of (7 - 2) / (12 - 2) = 0.5 and
    // so 2 + 6 x 0.5 = 5 particles. Without a runner the speed is 0 and the minimum of 2 comes
    // out.
    const float share = LandingParticles::Share(LandingParticles::VerticalSpeed(m_character.Get()), m_minSpeed, m_maxSpeed);
    system->Emit(LandingParticles::Count(m_minCount, m_maxCount, share));
}
