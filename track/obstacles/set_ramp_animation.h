#pragma once

#include "engine/core/component.h"

namespace engine {
class Collider;
}

// A skate-park ramp: when the runner rides onto it, the rig plays a ramp jump and the park
// shows the ramp trail.
class SetRampAnimation : public engine::Component {
    ENGINE_COMPONENT(SetRampAnimation)
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
