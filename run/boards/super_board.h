#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/boards/board.h"

// The super board model: the board's sounds plus its own crouch and jump sounds.
class SuperBoard : public Board {
    ENGINE_COMPONENT(SuperBoard)
public:
    static void Describe(engine::TypeBuilder<SuperBoard>& type);

    // Adds its crouch and jump sounds to the runner's sound hooks; the destruction takes them off.
    void Start() override;
    void OnDestroy() override;
    void OnCrouch();
    void OnJump();

private:
    engine::Ref<engine::AudioSource> m_CrouchAudioSource;
    engine::Ref<engine::AudioSource> m_JumpAudioSource;
    engine::Ref<ZK2::Sound::SoundCharacter> m_runnerSounds;
};
