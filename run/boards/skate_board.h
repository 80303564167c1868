#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/boards/board.h"

class ZorvikCharacter;

// The board of the skate-park section: it starts rolling once the runner moves, its loop
// sounds the floor it rolls on (grind rail, street, wood) and stops when the runner jumps or dies.
class SkateBoard : public Board {
    ENGINE_COMPONENT(SkateBoard)
public:
    static constexpr double kRollDelaySeconds = 5.0;
    static constexpr float kMovingForwardSpeed = 0.01f;

    static void Describe(engine::TypeBuilder<SkateBoard>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

    // The runner's jump: the loop stops and the jump sound plays.
    void OnJump();
    void OnMoveSide();
    bool playerSkating() const { return m_playerSkating; }

protected:
    engine::Routine StartActiveFx() override;

private:
    void OnGrounded(engine::GameObject* floor);
    void SubscribeGrounded(bool add);

    engine::Ref<engine::AudioSource> m_JumpAudioSource;
    engine::Ref<engine::AudioSource> m_MoveSideAudioSource;
    engine::Ref<engine::AudioSource> m_GrindsAudioSource;
    engine::Ref<engine::AudioClip> m_overWoodClip;
    engine::Ref<engine::AudioClip> m_overStreetClip;
    engine::Ref<engine::AudioClip> m_grindClip;
    engine::Ref<ZorvikCharacter> m_ZorvikCharacter;
    engine::Ref<ZK2::Sound::SoundCharacter> m_runnerSounds;
    bool m_PlayerDead = false;
    bool m_playerSkating = false;
    bool m_listensGrounded = false;
};
