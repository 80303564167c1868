#pragma once

#include "engine/core/component.h"

// Removes its object when a jetpack flight ends.
class DestroyOnJetpackEnds : public engine::Component {
    ENGINE_COMPONENT(DestroyOnJetpackEnds)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJetpackOver();
};
