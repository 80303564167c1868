#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
}
class MultiplayerPickup;

// A hit effect a pickup template refers to; the base does nothing when applied.
class PickupEffect : public engine::Component {
    ENGINE_COMPONENT(PickupEffect)
public:
    virtual void ApplyEffect(MultiplayerPickup* /*pickup*/, engine::GameObject* /*hitObject*/) {}
};
