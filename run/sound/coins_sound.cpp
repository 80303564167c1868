/*
 * Raises a mixer pitch coin by coin during jumps and power-ups, and restores it afterwards. Start
 * subscribes Play to a configurable event and the other handlers to fixed ones. Jump, jetpack and
 * magnet share one counter: each adds one when it begins and takes one off when it ends, and zero
 * brings the original pitch back. Two coroutines watch for the landing and for gaps between coins
 * under a magnet; losing stops both and clears everything.
 */
#include "run/sound/coins_sound.h"

#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/collectable.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/sound_texts.h"

namespace {

// The landing of a jump counts this many game seconds after the motor is grounded again.
constexpr double kLandingDelay = 0.02;
// Real seconds without a coin after which a magnet stops raising the pitch.
constexpr float kMagnetGap = 1.0f;

// Adding and removing both bind through here, so the removal names the same handler that was
// added.
Callback<Collectable*> PlayHandler(CoinsSound* sound) { return Callback<Collectable*>::Bind<&CoinsSound::Play>(sound); }

// The motor of the current run's runner, or null.
const KinematicRigidbodyCharacterMotor* RunnerMotor() {
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    return runner ? runner->motor() : nullptr;
}

}  // namespace

void CoinsSound::Describe(engine::TypeBuilder<CoinsSound>& type) {
    type.Field("m_audioMixer", &CoinsSound::m_audioMixer)
        .Field("m_eventID", &CoinsSound::m_eventID)
        .Field("m_increasePitch", &CoinsSound::m_increasePitch)
        .Field("m_maxPitch", &CoinsSound::m_maxPitch);
}

// ---- Lifetime -------------------------------------------------------------------------------

void CoinsSound::Start() {
    ListenFixed(true);
    // An event of another payload is refused here by the dispatcher, and then nothing stays
    // subscribed.
    try {
        Messenger::AddListener(m_eventID, PlayHandler(this));
    } catch (...) {
        ListenFixed(false);
        throw;
    }
    // Set only once all subscriptions stand, so OnDestroy has nothing to undo after a failed
    // start.
    m_subscribed = true;
    m_pitchOriginal = ReadPitch();
    m_currentPitch = m_pitchOriginal;
}

void CoinsSound::OnDestroy() {
    if (!m_subscribed) return;
    Messenger::RemoveListener(m_eventID, PlayHandler(this));
    ListenFixed(false);
    m_subscribed = false;
}

void CoinsSound::ListenFixed(const bool subscribe) {
    const auto jumped = Callback<>::Bind<&CoinsSound::JumpEvent>(this);
    const auto timerSet = Callback<CollectableType, float>::Bind<&CoinsSound::PowerUpActive>(this);
    const auto lose = Callback<>::Bind<&CoinsSound::OnLose>(this);
    Messenger::SetListening(subscribe, TovoEvent::CharacterEvents::Jumped, jumped);
    Messenger::SetListening(subscribe, TovoEvent::CollectableEvents::CollectableTimerSet, timerSet);
    Messenger::SetListening(subscribe, TovoEvent::GameStateEvents::Lose, lose);
}

// ---- Pitch ----------------------------------------------------------------------------------

float CoinsSound::ReadPitch() const {
    // The remembered original stands in when there is no mixer to ask.
    float pitch = m_pitchOriginal;
    if (const engine::AudioMixer* const mixer = m_audioMixer.Get()) mixer->GetFloat(RunSoundTexts::kPitchCoin, pitch);
    return pitch;
}

void CoinsSound::SetPitch(const float pitch) const {
    if (engine::AudioMixer* const mixer = m_audioMixer.Get()) mixer->SetFloat(RunSoundTexts::kPitchCoin, pitch);
}

void CoinsSound::Release() {
    --m_numberObjPitch;
    if (m_numberObjPitch == 0) RestorePitch();
}

// Reads the mixer afresh, so a restored pitch is where the next climb begins. With a ceiling of
// 1.5 and a step of 0.1, a coin at 1.45 raises it to 1.55 and the next one leaves it there.
void CoinsSound::Play(Collectable*) {
    m_currentPitch = ReadPitch();
    // The last step may pass the ceiling.
    if ((CheckPitchJump() || CheckPitchPowerUp()) && m_currentPitch < m_maxPitch) SetPitch(m_currentPitch + m_increasePitch);
    // Noted for every coin, raised or not, because MagnetWatch measures its gap from here.
    m_lastTime = engine::Time::realtimeSinceStartup();
}

// ---- Raisers --------------------------------------------------------------------------------

void CoinsSound::JumpEvent() {
    // A second jump event before the landing must not count twice, as only one release follows.
    if (m_isJump) return;
    m_isJump = true;
    ++m_numberObjPitch;
    StartCoroutine(JumpWait());
}

// The motor may still be grounded when the event arrives, so the first loop waits for take-off;
// without it the second would end at once. The motor is looked up again on each pass because the
// runner may go away meanwhile.
engine::Routine CoinsSound::JumpWait() {
    // Without a runner to watch, the jump ends at once.
    while (RunnerMotor() && RunnerMotor()->isGrounded()) co_await engine::WaitForNextFrame();
    while (RunnerMotor() && !RunnerMotor()->isGrounded()) co_await engine::WaitForNextFrame();
    co_await engine::WaitForSeconds(kLandingDelay);
    m_isJump = false;
    Release();
}

// A nonzero time means running and zero means over. The flags absorb repeats: times of 10, 8 and 0
// add one and take one off.
void CoinsSound::PowerUpActive(const CollectableType collectableType, const float time) {
    if (collectableType == CollectableType::Jetpack) {
        if (time != 0.0f && !m_jetPack) {
            m_jetPack = true;
            ++m_numberObjPitch;
        } else if (time == 0.0f && m_jetPack) {
            m_jetPack = false;
            Release();
        }
    } else if (collectableType == CollectableType::Magnet) {
        if (time != 0.0f && !m_isMagnet) {
            m_isMagnet = true;
            ++m_numberObjPitch;
            StartCoroutine(MagnetWatch());
        } else if (time == 0.0f && m_isMagnet) {
            // The watch restores the pitch.
            m_isMagnet = false;
            --m_numberObjPitch;
        }
    }
}

// After a gap the pitch drops back even if a jump or jetpack still counts. Once the magnet is
// over, it is restored only if nothing else counts.
engine::Routine CoinsSound::MagnetWatch() {
    while (m_isMagnet) {
        if (engine::Time::realtimeSinceStartup() - m_lastTime > kMagnetGap) {
            m_pitchMagnetActive = false;
            RestorePitch();
        } else {
            m_pitchMagnetActive = true;
        }
        co_await engine::WaitForNextFrame();
    }
    if (m_numberObjPitch == 0) RestorePitch();
    m_pitchMagnetActive = false;
}

void CoinsSound::OnLose() {
    // Stopped before the counter is cleared, since a jump wait finishing later would release once
    // more and take it to -1.
    StopAllCoroutines();
    m_numberObjPitch = 0;
    m_isJump = false;
    m_isMagnet = false;
    m_pitchMagnetActive = false;
    m_jetPack = false;
    RestorePitch();
}
