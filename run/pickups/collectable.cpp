#include "run/pickups/collectable.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/events/id_extensions.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/pickups_texts.h"

void Collectable::Describe(engine::TypeBuilder<Collectable>& type) {
    type.Field("m_collectableEventId", &Collectable::m_collectableEventId)
        .Field("m_collectorObject", &Collectable::m_collectorObject);
}

void Collectable::SetCollectableEventId(const ID id) {
    if (AcceptCollectableEvent(id, PickupsTexts::kPickupNotCollectable)) m_collectableEventId = id.mID();
}

void Collectable::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    // Collected once: the pickup's own collider goes off at the first contact. A contact of the
    // same physics step that comes after it, or after a magnet caught the pickup, is too late.
    engine::Collider* const own = gameObject().GetComponentInChildren<engine::Collider>();
    if (own && !own->enabled()) return;
    if (own) own->SetEnabled(false);
    m_collectorObject = &other.gameObject();
    Messenger::Broadcast<Collectable*>(m_collectableEventId, this);
}

bool IsPlayerCollider(const engine::Collider& collider) {
    return collider.gameObject().CompareTag(PickupsTexts::kPlayerTag);
}

bool AcceptCollectableEvent(const ID id, const std::string_view refusal) {
    if (id.isa(TovoEvent::CollectableEvent)) return true;
    const std::string name = IDExtensions::ToString<TovoEvent>(id).value_or(std::to_string(id.mID()));
    engine::Log::Error(engine::FormatText(refusal, {name}));
    return false;
}
