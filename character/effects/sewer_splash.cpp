/*
 * Emits water drops for a runner's landings and footsteps, and shifts the runner's ground
 * threshold while a board is worn. Awake finds the runner and starts listening; Start then makes
 * the particle object under that runner. A landing event decides whether the floor is a sewer
 * floor, which both triggers the landing splash and switches footstep splashes on or off until the
 * next landing.
 */
#include "character/effects/sewer_splash.h"

#include "character/character_texts.h"
#include "character/effects/landing_particles.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/boards/board_handler.h"
#include "run/runner/zorvik_character.h"

void SewerSplash::Describe(engine::TypeBuilder<SewerSplash>& type) {
    type.Field("m_minCount", &SewerSplash::m_minCount)
        .Field("m_maxCount", &SewerSplash::m_maxCount)
        .Field("m_minSize", &SewerSplash::m_minSize)
        .Field("m_maxSize", &SewerSplash::m_maxSize)
        .Field("m_minSpeed", &SewerSplash::m_minSpeed)
        .Field("m_maxSpeed", &SewerSplash::m_maxSpeed)
        .Field("m_boardOffset", &SewerSplash::m_boardOffset);
}

void SewerSplash::Awake() {
    m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    // A board put on before this component listens sends it no event, so the worn state is picked
    // up here. The runner must already be found, as the shift goes through its motor.
    if (ZK::BoardHandler::boardInstance(gameObject().world())) OnBoardEquipped();
    Subscribe(true);
}

void SewerSplash::Start() {
    ZorvikCharacter* const runner = m_character.Get();
    engine::World& world = gameObject().world();
    const engine::GameObject* const source = world.resources().LoadTemplate(ZK::CharacterTexts::kSewerSplash);
    if (!runner || !source) return;
    engine::GameObject* const splash = world.Instantiate(*source, &runner->transform());
    m_splashObject = splash;
    m_particleSystem = splash ? splash->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    // Read before the first multiplier is applied, since later sizes are computed from this value.
    if (const engine::ParticleSystem* const system = m_particleSystem.Get()) m_baseStartSize = system->startSize;
    SetSizeMultiplier(m_minSize);
    // Footsteps splash from the start, before a first landing has reported the floor.
    m_playStep = true;
}

void SewerSplash::OnDestroy() {
    // The raised threshold sits on the runner's motor, not here, so it is taken back before this
    // component goes.
    if (m_boardEquipped) OnBoardOver();
    Subscribe(false);
    // The splash object lives and goes with this component.
    if (engine::GameObject* const splash = m_splashObject.Get()) gameObject().world().Destroy(splash);
}

void SewerSplash::Subscribe(const bool add) {
    using PowerUps = TovoEvent::PowerUpEvents;
    const auto boardOn = Callback<>::Bind<&SewerSplash::OnBoardEquipped>(this);
    Messenger::SetListening(add, TovoEvent::CharacterEvents::Grounded,
                            Callback<engine::GameObject*>::Bind<&SewerSplash::OnCharacterGrounded>(this));
    Messenger::SetListening(add, PowerUps::BoardEquipped, boardOn);
    Messenger::SetListening(add, PowerUps::SuperBoardEquipped, boardOn);
    Messenger::SetListening(add, PowerUps::BoardOver, Callback<>::Bind<&SewerSplash::OnBoardOver>(this));
}

void SewerSplash::Clone(const SewerSplash& other) {
    m_minCount = other.m_minCount;
    m_maxCount = other.m_maxCount;
    m_minSize = other.m_minSize;
    m_maxSize = other.m_maxSize;
    m_minSpeed = other.m_minSpeed;
    m_maxSpeed = other.m_maxSpeed;
}

void SewerSplash::OnCharacterGrounded(engine::GameObject* floor) {
    m_playStep = LandingParticles::IsSewerFloor(floor);
    if (m_playStep) Emit(LandingParticles::VerticalSpeed(m_character.Get()));
}

void SewerSplash::Emit(const float speed) {
    engine::ParticleSystem* const system = m_particleSystem.Get();
    if (!system) return;
    const float share = LandingParticles::Share(speed, m_minSpeed, m_maxSpeed);
    // With the default sizes 1 and 2, a share of 0.5 gives 1 + (2 - 1) * 0.5 = 1.5 times the base
    // size.
    SetSizeMultiplier(m_minSize + (m_maxSize - m_minSize) * share);
    system->Emit(LandingParticles::Count(m_minCount, m_maxCount, share));
    // Back to the small size, so that footsteps don't inherit the size of the last landing.
    SetSizeMultiplier(m_minSize);
}

void SewerSplash::PlayStep() {
    engine::ParticleSystem* const system = m_particleSystem.Get();
    if (!system || !m_playStep || m_boardEquipped) return;
    system->Emit(LandingParticles::Count(m_minCount, m_minCount, 0.0f));
}

void SewerSplash::OnBoardEquipped() {
    // Both board events lead here; without this guard a second one would add the offset again.
    if (m_boardEquipped) return;
    ShiftGroundThreshold(m_boardOffset);
    m_boardEquipped = true;
}

void SewerSplash::OnBoardOver() {
    if (!m_boardEquipped) return;
    ShiftGroundThreshold(-m_boardOffset);
    m_boardEquipped = false;
}

void SewerSplash::SetSizeMultiplier(const float multiplier) {
    // Scales the stored base, not the current size, so repeated calls don't compound.
    if (engine::ParticleSystem* const system = m_particleSystem.Get()) system->startSize = m_baseStartSize * multiplier;
}

void SewerSplash::ShiftGroundThreshold(const float by) {
    const ZorvikCharacter* const runner = m_character.Get();
    KinematicRigidbodyCharacterMotor* const motor = runner ? runner->motor() : nullptr;
    if (motor) motor->SetGroundThreshold(motor->groundThreshold() + by);
}
