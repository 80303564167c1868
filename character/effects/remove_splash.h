#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// A trigger at a sewer street's exit: a runner passing it loses the SewerSplash of its rig.
class RemoveSplash : public engine::Component {
    ENGINE_COMPONENT(RemoveSplash)
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
