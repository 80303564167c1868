#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// A trigger at a sewer street's entry: a runner passing it gets a SewerSplash on its rig
// object (or keeps its own) with the numbers of the "Effects/SewerSplash Emitter" template.
class AttachSplash : public engine::Component {
    ENGINE_COMPONENT(AttachSplash)
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
