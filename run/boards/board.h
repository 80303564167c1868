#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/board_type.h"

// A board model's own component: its board type and its sounds. The enable sound and the loop
// follow the board; a pause mutes them.
namespace ZK2::Sound {
class SoundCharacter;
}

class Board : public engine::Component {
    ENGINE_COMPONENT(Board)
public:
    static void Describe(engine::TypeBuilder<Board>& type);

    BoardType boardType() const { return m_boardType; }
    void SetBoardType(BoardType type) { m_boardType = type; }
    // The attachment on the board's own object that hangs it on the rig, looked up once.
    ZK::Attachment::CharacterAttachment* characterAttachment();

    void Start() override;
    void OnDestroy() override;
    virtual void OnGamePaused();
    virtual void OnGameResumed();

    void PlayEnableSound();
    void PlayLoopSound();
    void StopLoopSound();
    void OnEnableObj();
    void OnDisableObj() { StopLoopSound(); }

    engine::AudioSource* enableAudioSource() const { return m_EnableAudioSource.Get(); }
    engine::AudioSource* loopAudioSource() const { return m_LoopAudioSource.Get(); }

protected:
    // Plays the enable sound only when the routine's handle is stored, which it is not during
    // the first step run from Start: the loop follows only an enable sound that started by
    // itself with the board.
    virtual engine::Routine StartActiveFx();
    bool EnableSoundPlaying() const { return m_EnableAudioSource && m_EnableAudioSource->isPlaying(); }
    // The sound component among the children of the runner the board is worn by; null when none.
    ZK2::Sound::SoundCharacter* RunnerSounds() const;

    engine::Ref<engine::AudioSource> m_EnableAudioSource;
    engine::Ref<engine::AudioSource> m_LoopAudioSource;
    engine::Coroutine m_soundRoutine;

private:
    void Subscribe(bool add);

    BoardType m_boardType = BoardType::DefaultBoard;
    engine::Ref<ZK::Attachment::CharacterAttachment> m_characterAttachment;
    bool m_subscribed = false;
};
