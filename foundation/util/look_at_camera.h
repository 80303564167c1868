#pragma once

#include "engine/core/component.h"

// Turns its object to face the main camera every frame; removes itself when the scene has no
// main camera at its start.
class LookAtCamera : public engine::Component {
    ENGINE_COMPONENT(LookAtCamera)
public:
    engine::Ref<engine::GameObject> m_target;

    void Start() override;
    void Update() override;
};
