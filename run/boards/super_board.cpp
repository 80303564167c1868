/*
 * Plays the crouch and jump sounds when the runner's sound hooks fire. Start lets the base board
 * start, then adds two callbacks to the runner's SoundCharacter; OnDestroy takes the same two off
 * again.
 */
#include "run/boards/super_board.h"

#include "foundation/events/callback.h"
#include "run/sound/sound_character.h"

void SuperBoard::Describe(engine::TypeBuilder<SuperBoard>& type) {
    type.Base<Board>()
        .Field("m_CrouchAudioSource", &SuperBoard::m_CrouchAudioSource)
        .Field("m_JumpAudioSource", &SuperBoard::m_JumpAudioSource)
        .Method("OnCrouch", &SuperBoard::OnCrouch)
        .Method("OnJump", &SuperBoard::OnJump);
}

void SuperBoard::Start() {
    Board::Start();
    m_runnerSounds = RunnerSounds();
    if (ZK2::Sound::SoundCharacter* const sounds = m_runnerSounds.Get()) {
        sounds->onCrouch.Add(Callback<>::Bind<&SuperBoard::OnCrouch>(this));
        sounds->onJump.Add(Callback<>::Bind<&SuperBoard::OnJump>(this));
    }
}

void SuperBoard::OnDestroy() {
    Board::OnDestroy();
    // m_runnerSounds was stored by Start, so the callbacks leave the object they were added to;
    // when the reference is empty there is nothing to remove.
    if (ZK2::Sound::SoundCharacter* const sounds = m_runnerSounds.Get()) {
        sounds->onCrouch.Remove(Callback<>::Bind<&SuperBoard::OnCrouch>(this));
        sounds->onJump.Remove(Callback<>::Bind<&SuperBoard::OnJump>(this));
    }
}

void SuperBoard::OnCrouch() {
    if (m_CrouchAudioSource) m_CrouchAudioSource->Play();
}

void SuperBoard::OnJump() {
    if (m_JumpAudioSource) m_JumpAudioSource->Play();
}
