/*
 * Turns a runner's touch on the box into a PickupGrabbed event that carries the runner's client
 * id. The box makes no draw itself: it broadcasts the id, lets its sound go and switches itself
 * off. Start has to find the audio source first, because the trigger hands that source over.
 */
#include "race/pickups/pickup_box.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/transport/unetwork.h"
#include "race/pickups/pickup_fx.h"
#include "race/pickups/pickup_texts.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"

void PickupBox::Describe(engine::TypeBuilder<PickupBox>& type) {
    type.Method("DebugBroadcast", &PickupBox::DebugBroadcast);
}

void PickupBox::Start() { m_audio = gameObject().GetComponentInChildren<engine::AudioSource>(true); }

void PickupBox::OnTriggerEnter(engine::Collider& other) {
    // The activeSelf test keeps a box that is already off from giving a second pickup.
    if (!gameObject().activeSelf() || !other.gameObject().CompareTag(PickupTexts::kPlayerTag)) return;
    const auto* const sync = other.gameObject().GetComponentInParent<MultiplayerZorvikCharacterSynchronizer>();
    if (!sync) return;
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, sync->clientId());
    // The sound leaves the box first: it plays on while the box is off.
    PickupFx::PlayDetached(m_audio.Get());
    // PlayDetached has set the source's object to be destroyed, so the box lets go of it.
    m_audio = nullptr;
    gameObject().SetActive(false);
}

void PickupBox::DebugBroadcast() {
    const UNetwork* const transport = UNetwork::current();
    if (!transport) return;
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed,
                                      std::string(transport->localClientId()));
}
