#pragma once

#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/collectable_type.h"

class Collectable;

// The rising pitch of the coin pickup sound: while the runner is airborne from a jump, holds a
// magnet that keeps pulling coins in, or flies a jetpack, every coin raises the mixer's
// "pitchCoin" by a step up to a ceiling; when the last raiser ends the pitch falls back, and a
// crash resets it.
class CoinsSound : public engine::Component {
    ENGINE_COMPONENT(CoinsSound)
public:
    static void Describe(engine::TypeBuilder<CoinsSound>& type);

    // A coin was taken (the handler of the configured event).
    void Play(Collectable* collectable);
    // A power-up started (time above 0) or ended (time 0).
    virtual void PowerUpActive(CollectableType collectableType, float time);
    void JumpEvent();
    void OnLose();
    bool CheckPitchJump() const { return m_isJump; }
    bool CheckPitchPowerUp() const { return m_pitchMagnetActive || m_jetPack; }

    int numberObjPitch() const { return m_numberObjPitch; }
    float pitchOriginal() const { return m_pitchOriginal; }

    void Start() override;
    void OnDestroy() override;

private:
    void ListenFixed(bool subscribe);
    float ReadPitch() const;
    void SetPitch(float pitch) const;
    void RestorePitch() const { SetPitch(m_pitchOriginal); }
    // One raiser fewer; the pitch falls back when it was the last.
    void Release();
    engine::Routine JumpWait();
    engine::Routine MagnetWatch();

    engine::Ref<engine::AudioMixer> m_audioMixer;
    std::uint32_t m_eventID = 0;
    float m_increasePitch = 0.0f;
    float m_maxPitch = 0.0f;
    int m_numberObjPitch = 0;
    float m_pitchOriginal = 1.0f;
    float m_currentPitch = 1.0f;
    bool m_isJump = false;
    bool m_isMagnet = false;
    bool m_pitchMagnetActive = false;
    bool m_jetPack = false;
    float m_lastTime = 0.0f;
    bool m_subscribed = false;
};
