#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

// An item box on the race track: a runner that runs through it grabs a pickup (its handler
// decides on which peer the draw is made). The box then stays off for the rest of the race.
class PickupBox : public engine::Component {
    ENGINE_COMPONENT(PickupBox)
public:
    static void Describe(engine::TypeBuilder<PickupBox>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Grabs for the local client (a hook for the editor).
    void DebugBroadcast();

private:
    engine::Ref<engine::AudioSource> m_audio;
};
