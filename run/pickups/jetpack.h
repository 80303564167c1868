#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// The sound of the jetpack prop: the start sound, then the engine loop, which a pause stops
// and a resume starts again once time runs.
class Jetpack : public engine::Component {
    ENGINE_COMPONENT(Jetpack)
public:
    // Below this global time scale a resumed game still counts as paused.
    static constexpr float kResumedTimeScale = 0.1f;

    static void Describe(engine::TypeBuilder<Jetpack>& type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlayLoopSound();
    void StopLoopSound();
    void PlayEnableSound();
    void OnEnableObj() { PlayLoopSound(); }
    void OnDisableObj() { StopLoopSound(); }

private:
    void Subscribe(bool add);
    void OnGamePaused() { StopLoopSound(); }
    void OnGameResumed() { StartCoroutine(ResumeRoutine()); }
    engine::Routine StartRoutine();
    engine::Routine ResumeRoutine();

    engine::Ref<engine::AudioSource> m_EnableAudioSource;
    engine::Ref<engine::AudioSource> m_LoopAudioSource;
    bool m_IsFirstEnable = true;
    bool m_subscribed = false;
};
