/*
 * Puts a timed bubble on a runner and removes it when its time is up. ActivatePickup parents one
 * copy to the runner, or reuses the one already worn, and sets its timer. The host's Update runs
 * that timer down, sends the time-over message and destroys its copy; a peer that receives the
 * message goes through DestroyBubble, which adds the explosion where effects are shown.
 */
#include "race/pickups/bubble.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "net/transport/unetwork.h"
#include "race/pickups/pickup_fx.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_stun.h"
#include "race/runner/invincibility_handler.h"
#include "run/runner/zorvik_character.h"

using PickupMessages::Kind;

void Bubble::Describe(engine::TypeBuilder<Bubble>& type) {
    type.Base<MultiplayerPickup>()
        .Field("m_bubbleExplosion", &Bubble::m_bubbleExplosion)
        .Field("m_invinbilityDuration", &Bubble::m_invinbilityDuration)
        .Field("m_effectDurationModifiers", &Bubble::m_effectDurationModifiers)
        .Field("m_timer", &Bubble::m_timer);
}

MultiplayerPickup* Bubble::ActivatePickup(PickupHandler& handler, const std::string_view pickupId) {
    ZorvikCharacter* const runner = handler.character();
    if (!runner) return nullptr;
    Bubble* bubble = runner->gameObject().GetComponentInChildren<Bubble>();
    if (!bubble) {
        bubble = CreateLive<Bubble>(handler, pickupId, runner->transform().position(), engine::Quat::identity);
        if (!bubble) return nullptr;
        engine::Transform& own = bubble->transform();
        own.SetParent(&runner->transform(), false);
        own.SetLocalPosition(engine::Vec3::zero);
        own.SetLocalRotation(engine::Quat::identity);
        // The bubble's invincibility answers to the wearer's id, so one runner's end does not
        // take another runner's bubble with it.
        if (auto* const invincibility = bubble->GetComponent<InvincibilityHandler>()) {
            invincibility->SetClientId(bubble->clientId());
        }
    } else if (auto* const invincibility = bubble->GetComponent<InvincibilityHandler>()) {
        // A bubble worn again restarts its invincibility with its time.
        invincibility->ResetDuration();
    }
    // The time is replaced, not added up, and comes from the template's values: 10 s at a factor
    // of 0.75 gives 7.5 s. A copy left with a timer of 0 would end at the host's next Update.
    bubble->SetDuration(m_invinbilityDuration *
                        PickupStun::PlaceFactor(m_effectDurationModifiers, PickupStun::PlaceOf(*runner)));
    return bubble;
}

void Bubble::SendBubbleTimeOver() {
    const UNetwork* const transport = uNetwork();
    if (!transport || (!transport->isHost() && transport->localClientId() != clientId())) return;
    Broadcast(PickupMessages::EncodeBare(Kind::ActivateOnCharacter));
}

void Bubble::DestroyBubble() {
    engine::World& world = gameObject().world();
    if (const engine::GameObject* const explosion = m_bubbleExplosion.Get(); explosion && PickupRole::Current().shows()) {
        // The explosion hangs on the bubble's parent, because as a child of the bubble it would be
        // destroyed along with it.
        engine::GameObject* const copy = world.Instantiate(*explosion, transform().parent(), false);
        copy->transform().SetLocalPosition(engine::Vec3::zero);
        world.Destroy(copy, PickupFx::kEffectSeconds);
    }
    world.Destroy(&gameObject());
}

void Bubble::Update() {
    if (!PickupRole::Current().host) return;
    if (m_timer > 0.0f) m_timer -= engine::Time::deltaTime();
    // A timer of 0.01 and a frame of 0.016 give -0.006, which ends the bubble in this same frame.
    if (m_timer > 0.0f) return;
    // Time over goes out before the Destroy below, whose OnDestroy may broadcast a plain removal
    // without the explosion.
    SendBubbleTimeOver();
    gameObject().world().Destroy(&gameObject());
}

bool Bubble::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    if (MultiplayerPickup::FilterNetworkMessage(messageId, senderId)) return true;
    // Calls the NetworkEntityComponent filter directly, past the host-only rule of
    // MultiplayerPickup, so the host too accepts the wearer's frames. The sender must be
    // non-empty, or an unset client id would match the host's empty one.
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) && !senderId.empty() &&
           senderId == clientId();
}

bool Bubble::ProcessMultiplayerPickupMessage(const std::span<const std::uint8_t> data) {
    if (MultiplayerPickup::ProcessMultiplayerPickupMessage(data)) return true;
    if (data.empty() || data[0] != static_cast<std::uint8_t>(Kind::ActivateOnCharacter)) return false;
    DestroyBubble();
    return true;
}
