#include "race/pickups/bubble.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "net/transport/unetwork.h"

void Bubble::Describe(engine::TypeBuilder<Bubble>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_invinbilityDuration", &Bubble::m_invinbilityDuration)
        .Field("m_timer", &Bubble::m_timer);
}

void Bubble::DestroyBubble() { gameObject().world().Destroy(&gameObject()); }

void Bubble::Update() {
    const UNetwork* const transport = UNetwork::current();
    if (transport && !transport->isHost()) return;
    if (m_timer > 0.0f) m_timer -= engine::Time::deltaTime();
    if (m_timer <= 0.0f) DestroyBubble();
}
