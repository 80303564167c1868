#pragma once

#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"

// The protective bubble a race runner wears as a child object: while it is worn a hit pops it
// instead of slowing or stunning the runner. The host counts its time down and ends it at 0.
class Bubble : public NetworkEntityComponent {
    ENGINE_COMPONENT(Bubble)
public:
    static void Describe(engine::TypeBuilder<Bubble>& type);

    float timer() const { return m_timer; }
    void SetDuration(float seconds) { m_timer = seconds; }
    void AddDuration(float seconds) { m_timer += seconds; }
    // Destroys the bubble's object.
    void DestroyBubble();
    void Update() override;

private:
    float m_invinbilityDuration = 10.0f;
    float m_timer = 0.0f;
};
