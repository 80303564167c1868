/*
 * Runs the sounds of a board model from its start to its destruction. Start launches the sound
 * routine and listens to the pause and resume messages; the routine waits for the enable sound to
 * end before the loop may start, and OnDestroy undoes both. Both audio sources are optional, so
 * they are tested before use.
 */
#include "run/boards/board.h"

#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/boards/boards_texts.h"
#include "run/sound/sound_character.h"

void Board::Describe(engine::TypeBuilder<Board>& type) {
    type.Field("m_boardType", &Board::m_boardType)
        .Field("m_EnableAudioSource", &Board::m_EnableAudioSource)
        .Field("m_LoopAudioSource", &Board::m_LoopAudioSource)
        .Method("PlayEnableSound", &Board::PlayEnableSound)
        .Method("PlayLoopSound", &Board::PlayLoopSound)
        .Method("StopLoopSound", &Board::StopLoopSound)
        .Method("OnEnableObj", &Board::OnEnableObj)
        .Method("OnDisableObj", &Board::OnDisableObj);
}

ZK::Attachment::CharacterAttachment* Board::characterAttachment() {
    // A failed lookup is not remembered: while the reference is empty, each call searches again.
    if (!m_characterAttachment) m_characterAttachment = GetComponent<ZK::Attachment::CharacterAttachment>();
    return m_characterAttachment.Get();
}

void Board::Start() {
    // StartActiveFx is virtual, so a SkateBoard starts its own sequence here.
    m_soundRoutine = StartCoroutine(StartActiveFx());
    Subscribe(true);
}

void Board::OnDestroy() {
    ExtensionMethods::StopCoroutineSafe(*this, m_soundRoutine);
    Subscribe(false);
}

void Board::Subscribe(const bool add) {
    // Keeps the subscription single. OnDestroy without an earlier Start also ends here, because
    // the flag is still false.
    if (add == m_subscribed) return;
    m_subscribed = add;
    using GameState = TovoEvent::GameStateEvents;
    // Bound to virtual methods, so a subclass's pause and resume handlers run.
    const auto paused = Callback<>::Bind<&Board::OnGamePaused>(this);
    const auto resumed = Callback<>::Bind<&Board::OnGameResumed>(this);
    Messenger::SetListening(add, GameState::GamePaused, paused);
    Messenger::SetListening(add, GameState::GameResumed, resumed);
}

engine::Routine Board::StartActiveFx() {
    if (m_soundRoutine.IsRunning()) PlayEnableSound();
    while (EnableSoundPlaying()) co_await engine::WaitForNextFrame();
    // A routine that waited at least one frame resumes with its handle stored and starts the loop;
    // one that never waited gets here inside Start and stays silent.
    if (m_soundRoutine.IsRunning()) PlayLoopSound();
}

void Board::OnGamePaused() {
    // Silenced, not stopped, so OnGameResumed only has to restore volume and mute.
    if (m_EnableAudioSource) m_EnableAudioSource->SetVolume(0.0f);
    if (m_LoopAudioSource) m_LoopAudioSource->SetMute(true);
}

void Board::OnGameResumed() {
    if (m_EnableAudioSource) m_EnableAudioSource->SetVolume(1.0f);
    if (m_LoopAudioSource) m_LoopAudioSource->SetMute(false);
}

void Board::PlayEnableSound() {
    if (m_EnableAudioSource) m_EnableAudioSource->Play();
}

void Board::PlayLoopSound() {
    if (m_LoopAudioSource) m_LoopAudioSource->Play();
}

void Board::StopLoopSound() {
    if (m_LoopAudioSource) m_LoopAudioSource->Stop();
}

void Board::OnEnableObj() {
    engine::Log::Info(BoardsTexts::kOnEnableObj);
    PlayLoopSound();
}

// Searches from the topmost object above the board, so the result depends on the board already
// hanging on the runner.
ZK2::Sound::SoundCharacter* Board::RunnerSounds() const {
    return transform().root().gameObject().GetComponentInChildren<ZK2::Sound::SoundCharacter>();
}
