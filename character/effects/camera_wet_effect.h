#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The wet lens in front of the run camera: shown while the super board is worn, hidden during a
// jetpack flight and back after it when the super board is still on.
class CameraWetEffect : public engine::Component {
    ENGINE_COMPONENT(CameraWetEffect)
public:
    void Awake() override;
    void OnDestroy() override;

    void OnSuperBoardEquipped();
    void OnBoardOver();
    void OnJetpackEquipped();
    void OnJetpackOver();

    bool superBoardActive() const { return m_SuperBoardActive; }

private:
    void Subscribe(bool add);

    bool m_SuperBoardActive = false;
};
