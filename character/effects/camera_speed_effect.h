#pragma once

#include "character/effects/camera_shake.h"
#include "character/effects/camera_shake_manager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ZorvikCharacter;

// The speed lines in front of the run camera: shown during a jetpack flight and during a race
// speed boost of the current runner, which also runs the camera's speed shake.
class CameraSpeedEffect : public engine::Component {
    ENGINE_COMPONENT(CameraSpeedEffect)
public:
    void Awake() override;
    void OnDestroy() override;

    void OnJetpackEquipped();
    void OnJetpackOver();
    void OnSpeedBoostStart(ZorvikCharacter* character);
    void OnSpeedBoostEnd(ZorvikCharacter* character);

    CameraShake* speedShake() const { return m_speedShake.Get(); }

private:
    void Subscribe(bool add);
    static bool IsCurrentRunner(const ZorvikCharacter* character);

    engine::Ref<CameraShakeManager> m_shakeManager;
    engine::Ref<CameraShake> m_speedShake;
};
