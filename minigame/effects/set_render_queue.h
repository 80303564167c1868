#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

// When created, draws every mesh of its object and below it (inactive ones too) in the given
// render queue: 3020 and 3025 come after the ordinary transparent objects.
class SetRenderQueue : public engine::Component {
    ENGINE_COMPONENT_NAMED(SetRenderQueue, "Zorvik.MiniGame.SetRenderQueue")
public:
    static constexpr int kDefaultQueue = 3020;

    static void Describe(engine::TypeBuilder<SetRenderQueue>& type) { type.Field("queue", &SetRenderQueue::queue); }

    void Awake() override { Apply(); }
    // Each renderer's own material takes the queue.
    void Apply() const;

    int queue = kDefaultQueue;
};

}  // namespace Zorvik::MiniGame
