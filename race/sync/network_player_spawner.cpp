/*
 * When the game start event arrives, the host gives each connected client a free spawn point,
 * creates its runner there and broadcasts the whole point table. The other peers ignore the event
 * and create their runners from that table, through the same per-point spawn. Each point's spawned
 * flag and client id are the shared state that keeps a point from being filled twice. Points
 * travel by index, so every peer needs the same list in the same order.
 */
#include "race/sync/network_player_spawner.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/sync/sync_texts.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"

void NetworkPlayerSpawner::Describe(engine::TypeBuilder<NetworkPlayerSpawner>& type) {
    type.Base<NetworkEntityComponent>().Field("m_spawnOnStart", &NetworkPlayerSpawner::m_spawnOnStart);
}

void NetworkPlayerSpawner::Start() {
    RegisterToNetwork();
    Subscribe(true);
}

void NetworkPlayerSpawner::OnDestroy() {
    Subscribe(false);
    UnregisterToNetwork();
}

void NetworkPlayerSpawner::Subscribe(const bool add) {
    // A repeated call with the same value does nothing, so the listener is added once at most and
    // removed only if it was added.
    if (m_subscribed == add) return;
    m_subscribed = add;
    // Spawn is overloaded, so the cast picks the version without arguments.
    Messenger::SetListening(add, MultiplayerEvents::GameRulesEvents::GameStart,
                            Callback<>::Bind<static_cast<void (NetworkPlayerSpawner::*)()>(&NetworkPlayerSpawner::Spawn)>(this));
}

void NetworkPlayerSpawner::Spawn() {
    const UNetwork* const transport = uNetwork();
    if (!transport || !transport->isHost()) return;
    for (const std::string& id : transport->connectedClients()) {
        if (InternalPlayerSpawner* const point = FindFreeSpawner(id)) Spawn(id, *point);
    }
    // Sent after the loop so that one message carries every assignment, and sent even when no
    // client was new.
    SendTable();
}

NetworkPlayerSpawner::InternalPlayerSpawner* NetworkPlayerSpawner::FindFreeSpawner(const std::string_view clientId) {
    const auto holds = [clientId](const InternalPlayerSpawner& point) { return point.clientId == clientId; };
    // With points held by A and then two free ones, A gets null here, while B gets the second
    // point.
    if (std::any_of(m_spawnPoints.begin(), m_spawnPoints.end(), holds)) return nullptr;
    const auto free = std::find_if(m_spawnPoints.begin(), m_spawnPoints.end(),
                                   [](const InternalPlayerSpawner& point) { return !point.spawned; });
    return free == m_spawnPoints.end() ? nullptr : &*free;
}

void NetworkPlayerSpawner::Spawn(const std::string_view clientId, InternalPlayerSpawner& point) {
    if (point.spawned) return;
    const GameRules* const rules = GameRules::current();
    const PrefabManager* const registry = rules ? rules->prefabList() : nullptr;
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(CharacterType::Ruv) : nullptr;
    // Leaving before the point is marked keeps it free, so a later call can still fill it.
    if (!source) return;
    engine::GameObject* const object = gameObject().world().Instantiate(source->gameObject());
    ZorvikCharacter* const runner = object->GetComponent<ZorvikCharacter>();
    // Without a root the runner keeps the pose it was instantiated with.
    if (const engine::Transform* const root = point.root.Get()) {
        runner->transform().SetPositionAndRotation(root->position(), root->rotation());
    }
    runner->SetCurrentLane(point.lane);
    object->SetName(std::string(SyncTexts::kCharacterPrefix) + std::string(clientId));
    // The point is marked before the broadcast below, so a listener that leads back here finds it
    // taken.
    point.clientId = clientId;
    point.spawned = true;
    const UNetwork* const transport = uNetwork();
    // Without a transport the runner is announced as remote.
    if (transport && transport->localClientId() == clientId) {
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    } else {
        Messenger::Broadcast<ZorvikCharacter*, std::string>(MultiplayerEvents::GameRulesEvents::RemoteCharacterSpawned,
                                                            runner, std::string(clientId));
    }
}

void NetworkPlayerSpawner::SendTable() {
    UNetwork* const transport = uNetwork();
    if (!transport) return;
    m_buffer.clear();
    KxMultiplayer::BinaryWriter writer(m_buffer);
    writer.WriteInt32(static_cast<std::int32_t>(m_spawnPoints.size()));
    // Free points are written too, with their empty id.
    for (std::size_t i = 0; i < m_spawnPoints.size(); ++i) {
        writer.WriteUInt8(static_cast<std::uint8_t>(i));
        writer.WriteString(m_spawnPoints[i].clientId);
        writer.WriteBool(m_spawnPoints[i].spawned);
    }
    transport->Send(sharedMessageId(), m_buffer, false, KxMultiplayer::NetIds::kBroadcast);
}

void NetworkPlayerSpawner::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                    const std::span<const std::uint8_t> data) {
    const UNetwork* const transport = uNetwork();
    if (!transport || transport->isHost()) return;
    // The whole table is read before any of it is applied.
    struct Entry {
        std::uint8_t index;
        std::string id;
        bool spawned;
    };
    KxMultiplayer::BinaryReader reader(data);
    // The count is checked against the bytes left before it sizes the reserve: with 30 bytes left,
    // 10 entries pass and 11 drop the message.
    const std::int32_t count = reader.ReadInt32();
    // An entry takes at least three bytes.
    if (!reader.ok() || count < 0 || static_cast<std::size_t>(count) > reader.remaining() / 3) return;
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t index = reader.ReadUInt8();
        std::string id = reader.ReadString();
        const bool spawned = reader.ReadBool();
        entries.push_back({index, std::move(id), spawned});
    }
    // One check after the loop covers all its reads, so a table cut short spawns nobody.
    if (!reader.ok()) return;
    for (const Entry& entry : entries) {
        // A free entry never releases a point here, and a point already filled makes Spawn return
        // at once, so a repeated table adds no runner.
        if (entry.spawned && entry.index < m_spawnPoints.size()) Spawn(entry.id, m_spawnPoints[entry.index]);
    }
}
