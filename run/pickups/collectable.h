#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/id.h"

namespace engine {
class Collider;
}

// Anything the runner picks up. On the first contact of a collider tagged "Player" it switches
// its collider off, keeps the collector and broadcasts its collectable event with itself; the
// handlers on the runner do the rest.
class Collectable : public engine::Component {
    ENGINE_COMPONENT(Collectable)
public:
    static void Describe(engine::TypeBuilder<Collectable>& type);

    std::int32_t collectableEventId() const { return static_cast<std::int32_t>(m_collectableEventId); }
    // Only an id below TovoEvent.CollectableEvent is taken; another is logged and the old id kept.
    void SetCollectableEventId(ID id);
    engine::GameObject* collectorObject() const { return m_collectorObject.Get(); }
    void SetCollectorObject(engine::GameObject* collector) { m_collectorObject = collector; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::uint32_t m_collectableEventId = 0;
    engine::Ref<engine::GameObject> m_collectorObject;
};

// True for a collider of the runner's pickup contact.
bool IsPlayerCollider(const engine::Collider& collider);

// True when the id descends from TovoEvent.CollectableEvent; otherwise logs the refusal
// pattern with the id's registry name and answers false.
bool AcceptCollectableEvent(ID id, std::string_view refusal);
