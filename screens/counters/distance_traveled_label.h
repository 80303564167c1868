#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Shows the current run's distance, truncated, on the text of its own object when it starts.
class DistanceTraveledLabel : public engine::Component {
    ENGINE_COMPONENT(DistanceTraveledLabel)
public:
    static void Describe(engine::TypeBuilder<DistanceTraveledLabel>&) {}

    void Start() override;
};
