#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Lowers the frame rate on purpose: every frame it searches the scene for itself by type
// timesPerFrame times.
class FPSKiller : public engine::Component {
    ENGINE_COMPONENT(FPSKiller)
public:
    static void Describe(engine::TypeBuilder<FPSKiller>& type) {
        type.Field("timesPerFrame", &FPSKiller::timesPerFrame);
    }

    void Update() override;

    int timesPerFrame = 50;
    // The searches made so far.
    long long searches = 0;
};
