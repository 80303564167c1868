#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/id.h"

class Collectable;
class ZorvikCharacter;

// The base of the handlers on a runner: the runner of its object, and the one collectable event
// it serves, which OnCollectableEvent hears.
class CollectableHandler : public engine::Component {
    ENGINE_COMPONENT(CollectableHandler)
public:
    void Awake() override;
    void OnDestroy() override;

    // Does nothing; each handler applies its kind of pickup.
    virtual void OnCollectableEvent(Collectable* collectable);

    std::int32_t collectableEventId() const { return static_cast<std::int32_t>(m_collectableEventId.mID()); }
    // Only an id below TovoEvent.CollectableEvent is taken (logged otherwise); the subscription
    // moves from the old id to the new one.
    void SetCollectableEventId(ID id);
    ZorvikCharacter* character() const { return m_character.Get(); }

protected:
    engine::Ref<ZorvikCharacter> m_character;

private:
    Callback<Collectable*> Handler() { return Callback<Collectable*>::Bind<&CollectableHandler::OnCollectableEvent>(this); }

    ID m_collectableEventId;
};
