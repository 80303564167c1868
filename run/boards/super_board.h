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

    void OnCrouch();
    void OnJump();

private:
    engine::Ref<engine::AudioSource> m_CrouchAudioSource;
    engine::Ref<engine::AudioSource> m_JumpAudioSource;
};
