/*
 * Runs one runner's pickups from the grab to the activation. Start turns the runner's equipped
 * kinds into templates and a table of weights; a PickupGrabbed event draws a slot from that table,
 * and a PickupUsed event spends the slot. Use goes out as a network message and is also carried
 * out locally, both through the same pickup id. A peer that receives the message goes straight to
 * Activate, without a draw of its own. The held slot is m_actualPickupIndex, with -1 for none.
 */
#include "race/pickups/pickup_handler.h"

#include <algorithm>
#include <numeric>

#include "character/effects/powerup_grab_effect.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/pickups/multiplayer_pickup.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/pickup_texts.h"
#include "race/race_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"

namespace {

using Pickups = MultiplayerEvents::PickupEvents;

// The first registry template of the kind; none for None.
MultiplayerPickup* TemplateOf(const PrefabManager* const registry, const MultiplayerConsumableType type) {
    if (!registry || type == MultiplayerConsumableType::None) return nullptr;
    for (const engine::Ref<engine::GameObject>& object : registry->multiplayerPickups()) {
        // Empty registry entries and objects without a MultiplayerPickup are passed over.
        MultiplayerPickup* const pickup = object ? object->GetComponent<MultiplayerPickup>() : nullptr;
        if (pickup && pickup->type() == type) return pickup;
    }
    return nullptr;
}

}  // namespace

void PickupHandler::Describe(engine::TypeBuilder<PickupHandler>& type) {
    type.Base<NetworkEntityComponent>();
}

MultiplayerPickup* PickupHandler::equippedPickup(const int slot) const {
    // The held index is -1 when nothing is held and a slot can come from the network, so the range
    // is tested before the cast to an unsigned index.
    if (slot < 0 || slot >= kSlots) return nullptr;
    return m_equippedPickups[static_cast<std::size_t>(slot)].Get();
}

MultiplayerPickup* PickupHandler::actualPickup() const { return equippedPickup(m_actualPickupIndex); }

const std::shared_ptr<NetworkPlayerInfo>& PickupHandler::networkPlayerInfo() {
    // The record is kept once found; until then each call asks the rules again. The returned
    // reference can hold null, so callers test it.
    if (!m_networkPlayerInfo) {
        const MultiplayerGameRules* const rules = m_gameRules.Get();
        const ZorvikCharacter* const runner = m_character.Get();
        if (rules && runner) m_networkPlayerInfo = rules->RecordOf(*runner);
    }
    return m_networkPlayerInfo;
}

void PickupHandler::Awake() {
    m_character = GetComponent<ZorvikCharacter>();
    m_pickupChances = {};
    engine::GameObject& runner = gameObject();
    m_grabEffect = runner.GetComponentInChildren<PowerupGrabEffect>(true);
    if (m_grabEffect) return;
    engine::World& world = runner.world();
    // Without the resource m_grabEffect stays null, and a grab then plays no effect.
    if (const engine::GameObject* const effect = world.resources().LoadTemplate(PickupTexts::kGrabEffectResource)) {
        m_grabEffect = world.Instantiate(*effect, &runner.transform(), false)->GetComponent<PowerupGrabEffect>();
    }
}

void PickupHandler::Start() {
    m_syncTimeStamp = 0;
    // The order matters here: the shared id is set before registering, ReadEquipment needs
    // m_gameRules, and the events are subscribed last so that a grab finds the table filled.
    SetSharedMessageId(std::string(RaceTexts::kPickupHandlerPrefix) + clientId());
    RegisterToNetwork();
    m_gameRules = MultiplayerGameRules::current();
    ReadEquipment();
    Subscribe(true);
}

void PickupHandler::OnDestroy() {
    UnregisterToNetwork();
    // The callbacks are bound to this object, so they must be gone before it is.
    Subscribe(false);
}

void PickupHandler::ReadEquipment() {
    MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    const MultiplayerGameRules* const rules = m_gameRules.Get();
    const std::shared_ptr<NetworkPlayerInfo> record = match ? match->GetPlayerInfo(clientId()) : nullptr;
    // Without a record or rules the templates stay null and the weights zero, so a draw gives -1.
    if (!record || !rules) return;
    m_networkPlayerInfo = record;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The slot number is also the column in each place's row, so column 1 of every row weighs
        // equipped slot 1.
        const auto column = static_cast<std::size_t>(slot);
        MultiplayerPickup* const source = TemplateOf(rules->prefabList(), record->equippedPickups()[column]);
        m_equippedPickups[column] = source;
        for (int place = 0; place < kPlaces; ++place) {
            PickupChanceConfig& cell = m_pickupChances[static_cast<std::size_t>(place)][column];
            cell = {};
            if (!source) continue;  // a slot without a template is never drawn
            const std::span<const PickupChanceConfig> row = rules->PlacePickupChances(place);
            // The rules' row is matched by kind, not by position, so its entries may come in any
            // order. A kind the row does not list keeps a chance of 0.
            const auto entry = std::find_if(row.begin(), row.end(), [source](const PickupChanceConfig& config) {
                return config.pickupType == source->type();
            });
            cell.pickupType = source->type();
            if (entry != row.end()) cell.chance = entry->chance;
        }
    }
}

void PickupHandler::Subscribe(const bool add) {
    // A repeated call with the same value does nothing, so a callback is not added or removed
    // twice.
    if (m_subscribed == add) return;
    m_subscribed = add;
    Messenger::SetListening(add, Pickups::PickupGrabbed, Callback<std::string>::Bind<&PickupHandler::OnPickupGrabbed>(this));
    Messenger::SetListening(add, Pickups::PickupUsed, Callback<std::string>::Bind<&PickupHandler::OnPickupUsed>(this));
}

void PickupHandler::OnPickupGrabbed(const std::string clientId) {
    const UNetwork* const transport = uNetwork();
    // The event carries a client id and each runner's handler may hear it, so a handler answers
    // only to its own id.
    if (!transport || clientId != this->clientId()) return;
    const std::shared_ptr<NetworkPlayerInfo>& record = networkPlayerInfo();
    const bool bot = record && record->isBot();
    // A peer with a local host draws for every runner, a client for its own runner only, and a
    // host without a local player for the bots.
    const bool acts = transport->isHostLocal() || (!transport->isHost() && clientId == transport->localClientId()) ||
                      (transport->isHost() && bot);
    if (!acts) return;
    // The new draw replaces whatever was held, even when the result is -1.
    m_actualPickupIndex = GetPickupIndex();
    const MultiplayerPickup* const drawn = actualPickup();
    if (!drawn) return;
    // Bots raise no PickupEquipped event, though their grab effect still plays.
    if (!bot) Messenger::Broadcast<MultiplayerConsumableType>(Pickups::PickupEquipped, drawn->type());
    if (PowerupGrabEffect* const effect = m_grabEffect.Get()) effect->Play();
}

std::int8_t PickupHandler::GetPickupIndex() {
    const std::shared_ptr<NetworkPlayerInfo>& record = networkPlayerInfo();
    // Places past the table use its last row: place 5 reads row 2. A runner without a record reads
    // row 0.
    const int place = std::clamp(record ? static_cast<int>(record->playerPosition()) : 0, 0, kPlaces - 1);
    const std::array<PickupChanceConfig, kSlots>& row = m_pickupChances[static_cast<std::size_t>(place)];
    const float sum = std::accumulate(row.begin(), row.end(), 0.0f,
                                      [](const float total, const PickupChanceConfig& cell) { return total + cell.chance; });
    // The weights need not add up to 1, as the random value is scaled by their sum. With weights
    // 1, 2 and 1 and a random value of 0.5, r is 2: slot 0 brings the total to 1, slot 1 to 3, and
    // 2 < 3 picks slot 1.
    const float r = sum * gameObject().world().random().value();
    float total = 0.0f;
    // The last slot is the fallback and is not compared, so rounding in the sums cannot leave the
    // draw without a result.
    std::int8_t slot = kSlots - 1;
    for (std::int8_t candidate = 0; candidate < kSlots - 1; ++candidate) {
        total += row[static_cast<std::size_t>(candidate)].chance;
        if (r < total) {
            slot = candidate;
            break;
        }
    }
    // The fallback can land on a slot without a template. With all weights 0, r is 0, 0 < 0 fails
    // twice and slot 2 is left; if it is empty the draw gives -1.
    return equippedPickup(slot) ? slot : std::int8_t{-1};
}

void PickupHandler::OnPickupUsed(const std::string clientId) {
    const UNetwork* const transport = uNetwork();
    if (!transport || clientId != this->clientId()) return;
    const std::shared_ptr<NetworkPlayerInfo>& record = networkPlayerInfo();
    // Unlike the grab, a client does not compare the id with its local one here; the match with
    // this handler's runner is enough.
    const bool acts = transport->isHostLocal() || !transport->isHost() || (record && record->isBot());
    if (!acts) return;
    const std::int8_t slot = m_actualPickupIndex;
    // The slot is cleared before anything is sent, so a second use of the same pickup finds -1 and
    // stops at the next test.
    m_actualPickupIndex = -1;
    if (!equippedPickup(slot)) return;
    // The id is built before Activate raises the count, and the same string goes to the other
    // peers and to the local activation. For client "abc" with a count of 1 it is "pickupabc1".
    const std::string pickupId = std::string(PickupTexts::kPickupPrefix) + clientId + std::to_string(m_syncTimeStamp);
    SendPickupActivation(slot, pickupId);
    Activate(slot, pickupId);
}

void PickupHandler::SendPickupActivation(const std::int8_t slot, const std::string_view pickupId) {
    if (UNetwork* const transport = uNetwork()) {
        transport->Send(sharedMessageId(), PickupMessages::EncodeActivation(slot, pickupId), true,
                        KxMultiplayer::NetIds::kBroadcast);
    }
}

bool PickupHandler::Activate(const std::int8_t slot, const std::string_view pickupId) {
    MultiplayerPickup* const source = equippedPickup(slot);
    if (!source) return false;
    // The index is set only around the call, so that actualPickup() gives this slot's template
    // while ActivatePickup runs, also on a peer that learned the slot from a message. Afterwards
    // nothing is held.
    m_actualPickupIndex = slot;
    source->ActivatePickup(*this, pickupId);
    m_actualPickupIndex = -1;
    // The count rises only after a real activation; an empty slot has returned by then. The next
    // pickup id depends on it.
    ++m_syncTimeStamp;
    return true;
}

// Deviation from "any sender": an activation names a pickup of this runner, so only the
// runner's own peer or the host (which relays and drives the bots) may send it.
bool PickupHandler::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    // The base class's own test must pass as well; this one only narrows it.
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) &&
           (senderId.empty() || senderId == clientId());
}

void PickupHandler::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                             const std::span<const std::uint8_t> data) {
    const std::optional<PickupMessages::Activation> activation = PickupMessages::DecodeActivation(data);
    // Data of another kind or with a short body is dropped. An accepted activation is carried out
    // here but not sent on, so it cannot echo between peers.
    if (!activation) return;
    // A slot outside the three, or one without a template, is ignored.
    Activate(activation->slot, activation->pickupId);
}
