/*
 * Drives a rolling board's sounds from the runner's movement. The start routine waits for motion,
 * plays the enable sound and then raises m_playerSkating; from then on each landing picks a clip
 * for the floor and plays the loop, and a jump stops it until the next landing. Jumps arrive
 * through the runner's sound component, landings through the messenger, and death is polled in
 * Update.
 */
#include "run/boards/skate_board.h"

#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/boards/boards_texts.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/sound_character.h"

namespace {
constexpr auto kGrounded = TovoEvent::CharacterEvents::Grounded;
}

void SkateBoard::Describe(engine::TypeBuilder<SkateBoard>& type) {
    type.Base<Board>()
        .Field("m_JumpAudioSource", &SkateBoard::m_JumpAudioSource)
        .Field("m_MoveSideAudioSource", &SkateBoard::m_MoveSideAudioSource)
        .Field("m_GrindsAudioSource", &SkateBoard::m_GrindsAudioSource)
        .Field("m_overWoodClip", &SkateBoard::m_overWoodClip)
        .Field("m_overStreetClip", &SkateBoard::m_overStreetClip)
        .Field("m_grindClip", &SkateBoard::m_grindClip)
        .Method("OnMoveSide", &SkateBoard::OnMoveSide);
}

void SkateBoard::Start() {
    // Starts the overridden routine before the runner is looked up below; that works because the
    // routine first waits kRollDelaySeconds.
    Board::Start();
    m_ZorvikCharacter = transform().root().gameObject().GetComponent<ZorvikCharacter>();
    m_runnerSounds = RunnerSounds();
    if (ZK2::Sound::SoundCharacter* const sounds = m_runnerSounds.Get()) {
        sounds->onJump.Add(Callback<>::Bind<&SkateBoard::OnJump>(this));
    }
    m_playerSkating = false;
    SubscribeGrounded(true);
}

void SkateBoard::OnDestroy() {
    Board::OnDestroy();
    // Uses the stored reference, not a new search: BoardHandler::UnequipBoard detaches the board
    // before destroying it, so the root may no longer be the runner.
    if (ZK2::Sound::SoundCharacter* const sounds = m_runnerSounds.Get()) {
        sounds->onJump.Remove(Callback<>::Bind<&SkateBoard::OnJump>(this));
    }
    SubscribeGrounded(false);
}

void SkateBoard::SubscribeGrounded(const bool add) {
    if (add == m_listensGrounded) return;
    m_listensGrounded = add;
    const auto handler = Callback<engine::GameObject*>::Bind<&SkateBoard::OnGrounded>(this);
    Messenger::SetListening(add, kGrounded, handler);
}

engine::Routine SkateBoard::StartActiveFx() {
    engine::Log::Info(BoardsTexts::kSkateStartActiveFx);
    co_await engine::WaitForSeconds(kRollDelaySeconds);
    // Rolls only once the runner moves forward.
    while (m_ZorvikCharacter && m_ZorvikCharacter->velocity().z < kMovingForwardSpeed) {
        co_await engine::WaitForNextFrame();
    }
    PlayEnableSound();
    while (EnableSoundPlaying()) co_await engine::WaitForNextFrame();
    // Set only after the enable sound has ended, so a landing during it does not start the loop
    // early.
    m_playerSkating = true;
    PlayLoopSound();
}

void SkateBoard::OnGrounded(engine::GameObject* floor) {
    // Wood is the fallback, for a null floor as well as for one with neither tag.
    engine::AudioClip* clip = m_overWoodClip.Get();
    if (floor && floor->CompareTag(BoardsTexts::kGrindTag)) {
        clip = m_grindClip.Get();
    } else if (floor && floor->CompareTag(BoardsTexts::kStreetTag)) {
        clip = m_overStreetClip.Get();
    }
    // The clip changes even before the board rolls, so the first loop already fits the latest
    // floor.
    if (m_LoopAudioSource) m_LoopAudioSource->SetClip(clip);
    if (m_playerSkating) PlayLoopSound();
}

void SkateBoard::OnJump() {
    StopLoopSound();
    if (m_JumpAudioSource) m_JumpAudioSource->Play();
}

void SkateBoard::OnMoveSide() {
    if (m_MoveSideAudioSource) m_MoveSideAudioSource->Play();
}

void SkateBoard::Update() {
    // Stops the loop in the first frame that finds the runner dead; the flag then skips this work
    // in later frames.
    if (m_PlayerDead || !m_ZorvikCharacter || !m_ZorvikCharacter->isDead()) return;
    StopLoopSound();
    m_PlayerDead = true;
}

void SkateBoard::OnGamePaused() {
    Board::OnGamePaused();
    // The base class handles the enable and loop sources; this subclass adds its third one.
    if (m_GrindsAudioSource) m_GrindsAudioSource->SetVolume(0.0f);
}

void SkateBoard::OnGameResumed() {
    Board::OnGameResumed();
    if (m_GrindsAudioSource) m_GrindsAudioSource->SetVolume(1.0f);
}
