/*
 * Plays the jetpack's two sounds, using coroutines to wait for the right moment. Start plays the
 * start sound and, once it has ended, the loop; afterwards enabling, disabling, pausing and
 * resuming only start or stop the loop. Both audio sources are optional, and a missing one is
 * skipped.
 */
#include "run/pickups/jetpack.h"

#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void Jetpack::Describe(engine::TypeBuilder<Jetpack>& type) {
    type.Field("m_EnableAudioSource", &Jetpack::m_EnableAudioSource)
        .Field("m_LoopAudioSource", &Jetpack::m_LoopAudioSource)
        .Method("PlayLoopSound", &Jetpack::PlayLoopSound)
        .Method("StopLoopSound", &Jetpack::StopLoopSound)
        .Method("PlayEnableSound", &Jetpack::PlayEnableSound)
        .Method("OnEnableObj", &Jetpack::OnEnableObj)
        .Method("OnDisableObj", &Jetpack::OnDisableObj);
}

void Jetpack::Start() {
    StartCoroutine(StartRoutine());
    Subscribe(true);
}

void Jetpack::OnEnable() {
    // The first enable is left silent because StartRoutine brings in the loop after the start
    // sound; playing it here would overlap the two.
    if (m_IsFirstEnable) {
        m_IsFirstEnable = false;
        return;
    }
    PlayLoopSound();
}

void Jetpack::OnDisable() { StopLoopSound(); }

void Jetpack::OnDestroy() { Subscribe(false); }

void Jetpack::Subscribe(const bool add) {
    // Repeated calls with the same value do nothing, so a listener is neither added twice nor
    // removed without having been added.
    if (add == m_subscribed) return;
    m_subscribed = add;
    using GameState = TovoEvent::GameStateEvents;
    const auto paused = Callback<>::Bind<&Jetpack::OnGamePaused>(this);
    const auto resumed = Callback<>::Bind<&Jetpack::OnGameResumed>(this);
    Messenger::SetListening(add, GameState::GamePaused, paused);
    Messenger::SetListening(add, GameState::GameResumed, resumed);
}

void Jetpack::PlayLoopSound() {
    if (engine::AudioSource* const loop = m_LoopAudioSource.Get()) loop->Play();
}

void Jetpack::StopLoopSound() {
    if (engine::AudioSource* const loop = m_LoopAudioSource.Get()) loop->Stop();
}

void Jetpack::PlayEnableSound() {
    if (engine::AudioSource* const start = m_EnableAudioSource.Get()) start->Play();
}

engine::Routine Jetpack::StartRoutine() {
    PlayEnableSound();
    while (m_EnableAudioSource && m_EnableAudioSource->isPlaying()) co_await engine::WaitForNextFrame();
    PlayLoopSound();
}

// GameResumed may arrive while time is still slowed, so the loop waits until the time scale
// reaches 0.1.
engine::Routine Jetpack::ResumeRoutine() {
    while (engine::Time::timeScale() < kResumedTimeScale) co_await engine::WaitForNextFrame();
    PlayLoopSound();
}
