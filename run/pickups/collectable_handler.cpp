/*
 * Keeps one Messenger subscription per handler: subclasses pass an id to SetCollectableEventId,
 * and Handler routes that event to their OnCollectableEvent override.
 */
#include "run/pickups/collectable_handler.h"

#include "foundation/events/messenger.h"
#include "run/pickups/collectable.h"
#include "run/pickups/pickups_texts.h"
#include "run/runner/zorvik_character.h"

void CollectableHandler::Awake() { m_character = GetComponent<ZorvikCharacter>(); }

void CollectableHandler::OnDestroy() {
    if (m_collectableEventId != ID::none) Messenger::RemoveListener(m_collectableEventId, Handler());
}

void CollectableHandler::OnCollectableEvent(Collectable* /*collectable*/) {}

void CollectableHandler::SetCollectableEventId(const ID id) {
    if (!AcceptCollectableEvent(id, PickupsTexts::kHandlerNotCollectable)) return;
    // The old listener must go before the id is overwritten, since OnDestroy removes only the one
    // stored here.
    if (m_collectableEventId != ID::none) Messenger::RemoveListener(m_collectableEventId, Handler());
    m_collectableEventId = id;
    Messenger::AddListener(m_collectableEventId, Handler());
}
