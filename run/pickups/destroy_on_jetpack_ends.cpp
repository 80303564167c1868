/*
 * Ties an object's lifetime to the JetpackOver broadcast by subscribing in Awake and destroying
 * the whole object when it arrives.
 */
#include "run/pickups/destroy_on_jetpack_ends.h"

#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace {
constexpr auto kJetpackOver = TovoEvent::PowerUpEvents::JetpackOver;
}

void DestroyOnJetpackEnds::Awake() {
    Messenger::AddListener(kJetpackOver, Callback<>::Bind<&DestroyOnJetpackEnds::OnJetpackOver>(this));
}

void DestroyOnJetpackEnds::OnDestroy() {
    // Removal needs the same binding that Awake added.
    Messenger::RemoveListener(kJetpackOver, Callback<>::Bind<&DestroyOnJetpackEnds::OnJetpackOver>(this));
}

void DestroyOnJetpackEnds::OnJetpackOver() { gameObject().world().Destroy(&gameObject()); }
