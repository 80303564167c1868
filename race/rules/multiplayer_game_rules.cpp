/*
 * Runs the shared part of a multiplayer race: it keeps the list that pairs player records with
 * spawned runners, and carries the host's orders to the clients. Initialize starts listening to
 * the network and game events, and Stop undoes that. A received load command loads the map, then
 * spawns a runner for each session record and gives it its channels, multipliers and input. Other
 * methods look runners up in that list, so a runner counts as part of the race only once
 * SpawnCharacter has added it.
 */
#include "race/rules/multiplayer_game_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/animation/animator.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/session/i_hosting_glue.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/pickups/pickup_handler.h"
#include "race/bots/tovo_character_ia.h"
#include "race/race_texts.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/runner/rubberbanding_speed_multiplier.h"
#include "race/sync/armature_network_synchronizer.h"
#include "race/sync/character_multiplayer_input.h"
#include "race/sync/character_path_progress_synchronizer.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"

namespace {

using Flags = NetworkPlayerDataFlags;
// One byte for the message type and one for the command.
constexpr std::size_t kCommandBodyBytes = 2;
// One type byte, four for the event id and the closing zero byte: 1 + 4 + 1 = 6.
constexpr std::size_t kGameStateBodyBytes = 6;

// The runner template's replication channel of type T, when it has one, is owned by the
// record's player under its own message id.
template <class T>
void BindChannel(engine::GameObject& runner, const std::string_view prefix, const std::string& id) {
    // A channel missing from the template is left out, not added.
    if (T* const channel = runner.GetComponent<T>()) {
        channel->SetClientId(id);
        channel->SetSharedMessageId(std::string(prefix) + id);
    }
}

// The solid colliders of a runner; its triggers (the runner-contact child) keep their contacts.
std::vector<engine::Collider*> SolidColliders(const ZorvikCharacter& runner) {
    std::vector<engine::Collider*> colliders;
    runner.gameObject().GetComponentsInChildren(colliders, true);
    std::erase_if(colliders, [](const engine::Collider* const collider) { return collider->isTrigger(); });
    return colliders;
}

// Runners' bodies pass through each other: to a runner's motor a rival is no side obstacle.
// Contacts between runners are the runner-contact trigger's, when the race has them.
void PassThroughRivals(engine::World& world, const ZorvikCharacter& runner,
                       const std::vector<MultiplayerGameRules::RaceRunner>& rivals) {
    // Pairs the new runner with those already in the race. Over three spawns that makes 0, 1 and 2
    // rivals, so each of the three pairs is handled once.
    const std::vector<engine::Collider*> own = SolidColliders(runner);
    for (const MultiplayerGameRules::RaceRunner& rival : rivals) {
        const ZorvikCharacter* const other = rival.runner.Get();
        // A runner destroyed since it was listed leaves an empty reference behind.
        if (!other) continue;
        for (const engine::Collider* const theirs : SolidColliders(*other)) {
            for (const engine::Collider* const mine : own) world.physics().IgnoreCollision(*mine, *theirs);
        }
    }
}

}  // namespace

void MultiplayerGameRules::Describe(engine::TypeBuilder<MultiplayerGameRules>& type) {
    type.Base<GameRules>()
        .Field("m_isPartyOffline", &MultiplayerGameRules::m_isPartyOffline)
        .Field("m_mapSceneNames", &MultiplayerGameRules::m_mapSceneNames)
        .Field("m_startGameTimer", &MultiplayerGameRules::m_startGameTimer)
        .Field("m_characterSpeedCurve", &MultiplayerGameRules::m_characterSpeedCurve)
        .Field("m_firstPlace", &MultiplayerGameRules::m_firstPlace)
        .Field("m_secondPlace", &MultiplayerGameRules::m_secondPlace)
        .Field("m_thirdPlace", &MultiplayerGameRules::m_thirdPlace)
        .Field("m_crashPenalty", &MultiplayerGameRules::m_crashPenalty)
        .Field("m_crashPenaltyDuration", &MultiplayerGameRules::m_crashPenaltyDuration)
        .Field("m_crashPenaltyDurationMultiplier", &MultiplayerGameRules::m_crashPenaltyDurationMultiplier)
        .Field("m_characterRubberbanding", &MultiplayerGameRules::m_characterRubberbanding)
        .Field("m_characterCollisionHandler", &MultiplayerGameRules::m_characterCollisionHandler)
        .Field("m_tovoCharacterIA", &MultiplayerGameRules::m_tovoCharacterIA);
}

// Null when no rules are active or the active ones are not multiplayer rules, so callers have to
// test it.
MultiplayerGameRules* MultiplayerGameRules::current() { return dynamic_cast<MultiplayerGameRules*>(GameRules::current()); }

// Looks the transport up on demand and keeps it. Stop and character read m_network directly and
// therefore never start a lookup.
UNetwork* MultiplayerGameRules::network() {
    if (!m_network) m_network = UNetwork::current();
    return m_network.Get();
}

// May be null, as the callers here allow for.
MultiplayerSession* MultiplayerGameRules::session() { return MultiplayerSessionManager::currentSession(); }

bool MultiplayerGameRules::isHost() {
    const UNetwork* const transport = network();
    return transport && transport->isHost();
}

// Tells whether this machine drives the record's runner: its own player, and on the host the bots
// too. A host thus controls its bots but not the runner of a connected client.
bool MultiplayerGameRules::Controls(const NetworkPlayerInfo& record) {
    UNetwork* const transport = network();
    if (!transport) return false;
    return record.id() == transport->localClientId() || (transport->isHost() && record.isBot());
}

// Places count from 0, and those outside the table use its nearest end: with {1.0, 0.5}, place 3
// gives 0.5 and place -1 gives 1.0. An empty table leaves the penalty's duration unscaled.
float MultiplayerGameRules::CrashPenaltyFactor(const int place) const {
    if (m_crashPenaltyDurationMultiplier.empty()) return 1.0f;
    const int last = static_cast<int>(m_crashPenaltyDurationMultiplier.size()) - 1;
    return m_crashPenaltyDurationMultiplier[static_cast<std::size_t>(std::clamp(place, 0, last))];
}

// Place 0 is the leader. Places past 2 share the third table, so a fifth runner, place 4, gets the
// third place's chances.
std::span<const PickupChanceConfig> MultiplayerGameRules::PlacePickupChances(const int place) const {
    switch (std::clamp(place, 0, 2)) {
        case 0:
            return m_firstPlace;
        case 1:
            return m_secondPlace;
        default:
            return m_thirdPlace;
    }
}

void MultiplayerGameRules::SetCharacterRubberbanding(RubberbandingSpeedMultiplier* const source) {
    m_characterRubberbanding = source;
}

void MultiplayerGameRules::SetCharacterCollisionHandler(MultiplayerCharacterCollisionHandler* const source) {
    m_characterCollisionHandler = source;
}

ZorvikCharacter* MultiplayerGameRules::RunnerOf(const NetworkPlayerInfo& record) const {
    return RunnerOfId(record.id());
}

// Compares addresses, so only the very object that was spawned for the race is found; any other
// runner gives null.
MultiplayerGameRules::PlayerInfo MultiplayerGameRules::RecordOf(const ZorvikCharacter& runner) const {
    const auto found = std::find_if(m_runners.begin(), m_runners.end(),
                                    [&runner](const RaceRunner& entry) { return entry.runner.Get() == &runner; });
    return found == m_runners.end() ? nullptr : found->record;
}

// Null has two meanings: no entry has this id, or the entry's runner no longer exists.
ZorvikCharacter* MultiplayerGameRules::RunnerOfId(const std::string_view clientId) const {
    const auto found = std::find_if(m_runners.begin(), m_runners.end(),
                                    [clientId](const RaceRunner& entry) { return entry.record->id() == clientId; });
    return found == m_runners.end() ? nullptr : found->runner.Get();
}

// Found on first use and then kept. A failed search is not remembered, so a call made before the
// local runner has spawned does not block a later one. It also stays null until network() has
// found the transport.
ZorvikCharacter* MultiplayerGameRules::character() const {
    if (m_character) return m_character.Get();
    if (m_runners.empty() || !m_network) return nullptr;
    m_character = RunnerOfId(m_network->localClientId());
    return m_character.Get();
}

void MultiplayerGameRules::Awake() {
    GameRules::Awake();
    // The scope object holds the installed query; OnDestroy resets it to end the installation.
    m_analyticsQueryScope.emplace(gameObject().world().services().Install<IRaceQuery>(m_analyticsQuery));
}

void MultiplayerGameRules::Start() {
    Initialize();
    Configuration::SetMultiplayerStartedCount(Configuration::multiplayerStartedCount() + 1);
}

// Can be called repeatedly: m_listening and the check in Subscribe prevent double registration.
// The runner list is emptied, but the runners' objects are not destroyed here.
void MultiplayerGameRules::Initialize() {
    GameRules::Initialize();
    if (UNetwork* const transport = network(); transport && !m_listening) {
        // Keeps AddListener's own answer, so a refused registration is tried again on the next
        // Initialize and is not removed in Stop.
        m_listening = transport->AddListener(*this);
    }
    m_runners.clear();
    m_character = nullptr;
    if (!prefabList()) SetPrefabList(gameObject().world().FindObjectOfType<PrefabManager>());
    Subscribe(true);
}

void MultiplayerGameRules::Stop() {
    GameRules::Stop();
    if (UNetwork* const transport = m_network.Get(); transport && m_listening) transport->RemoveListener(*this);
    m_listening = false;
    Subscribe(false);
}

void MultiplayerGameRules::OnDestroy() {
    GameRules::OnDestroy();
    // Ends the listening even if nobody stopped the rules before. If they were stopped, the two
    // flags make this class's part of the second Stop do nothing.
    Stop();
    m_analyticsQueryScope.reset();
}

// Adding and removing share one list of events and callbacks, so the two cannot drift apart; a new
// event needs just one more line here. Asking for the state already in force changes nothing.
void MultiplayerGameRules::Subscribe(const bool add) {
    if (m_subscribed == add) return;
    m_subscribed = add;
    using Collisions = TovoEvent::CollisionEvents;
    const auto front = Callback<engine::Collision>::Bind<&MultiplayerGameRules::OnCharacterFrontCollision>(this);
    const auto side = Callback<engine::Collision>::Bind<&MultiplayerGameRules::OnCharacterSideCollision>(this);
    const auto distance = Callback<float>::Bind<&MultiplayerGameRules::OnDistanceUpdated>(this);
    const auto finish = Callback<ZorvikCharacter*>::Bind<&MultiplayerGameRules::OnFinishLineCrossed>(this);
    Messenger::SetListening(add, Collisions::Front, front);
    Messenger::SetListening(add, Collisions::Side, side);
    Messenger::SetListening(add, TovoEvent::CharacterEvents::DistanceUpdated, distance);
    Messenger::SetListening(add, MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, finish);
}

void MultiplayerGameRules::OnIngame() {
    GameRules::OnIngame();
    m_gameGoing = true;
}

std::string_view MultiplayerGameRules::sharedMessageId() const { return RaceTexts::kRulesMessageId; }

// Deviation from "any sender": the rules messages steer the whole race (game over, stuns), so a
// client takes them only from the host, whose frames carry the empty sender id (the host's
// transport drops frames whose sender is not their connection's id), and the host, which sends
// them, takes none.
bool MultiplayerGameRules::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    if (messageId != RaceTexts::kRulesMessageId) return false;
    const UNetwork* const transport = network();
    return transport && !transport->isHost() && senderId.empty();
}

// The first byte selects the reading of the rest. An empty or cut-off message fails ok() and is
// dropped, and a type byte without a case falls through the switch with no effect.
void MultiplayerGameRules::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                                    const std::span<const std::uint8_t> data) {
    KxMultiplayer::BinaryReader reader(data);
    const std::uint8_t type = reader.ReadUInt8();
    if (!reader.ok()) return;
    switch (static_cast<MessageType>(type)) {
        case MessageType::Command: {
            const std::uint8_t command = reader.ReadUInt8();
            if (reader.ok()) OnCommandReceived(command);
            return;
        }
        case MessageType::GameState: {
            // The zero byte that SendGameState puts after the id is left unread.
            const std::uint32_t eventId = reader.ReadUInt32();
            if (!reader.ok()) return;
            // An id whose handlers take a payload cannot be relayed without one: logged, ignored.
            try {
                Messenger::Broadcast<>(eventId);
            } catch (const Messenger::BroadcastException& error) {
                engine::Log::Warning(std::string("Ignored a relayed game state: ") + error.what());
            }
            return;
        }
        case MessageType::ApplySpeedMultiplier:
            // Passes on the data without its type byte; that byte has just been read, so the data
            // is at least one byte long.
            HandleApplySpeedMultiplier(data.subspan(1));
            return;
    }
}

// The reads must stay in the order in which the sender writes the fields. Since ok() is tested
// after the last one and before anything is applied, a short body changes nothing.
void MultiplayerGameRules::HandleApplySpeedMultiplier(const std::span<const std::uint8_t> body) {
    KxMultiplayer::BinaryReader reader(body);
    const std::string clientId = reader.ReadString();
    const std::string sharedId = reader.ReadString();
    const float start = reader.ReadFloat();
    const float target = reader.ReadFloat();
    const float time = reader.ReadFloat();
    const bool selfDisable = reader.ReadBool();
    const std::string senderId = reader.ReadString();
    const float timeStamp = reader.ReadFloat();
    if (!reader.ok()) return;
    ApplySpeedMultiplier(clientId, sharedId, start, target, time, selfDisable, senderId, timeStamp);
}

// Stops the routines only on a client that has lost its own id. One player leaving therefore does
// not halt the host or the remaining clients.
void MultiplayerGameRules::OnNetworkDisconnected(std::string_view /*clientId*/) {
    const UNetwork* const transport = network();
    if (transport && !transport->isHost() && transport->localClientId().empty()) StopAllCoroutines();
}

// Sending does not carry out the command on the host itself, because FilterNetworkMessage refuses
// rules messages there.
void MultiplayerGameRules::SendCommand(const Command command) {
    UNetwork* const transport = network();
    if (!transport) return;
    const std::array<std::uint8_t, kCommandBodyBytes> body{static_cast<std::uint8_t>(MessageType::Command),
                                                          static_cast<std::uint8_t>(command)};
    transport->Send(RaceTexts::kRulesMessageId, body, true, KxMultiplayer::NetIds::kBroadcast);
}

// The receiver may be a single client or the broadcast id. The id arrives as a plain event
// broadcast, so only events whose handlers take no argument are suited to it.
void MultiplayerGameRules::SendGameState(const std::uint32_t eventId, const std::string_view receiverId) {
    UNetwork* const transport = network();
    if (!transport) return;
    std::vector<std::uint8_t> body;
    body.reserve(kGameStateBodyBytes);
    KxMultiplayer::BinaryWriter writer(body);
    writer.WriteUInt8(static_cast<std::uint8_t>(MessageType::GameState));
    writer.WriteUInt32(eventId);
    writer.WriteUInt8(0);
    transport->Send(RaceTexts::kRulesMessageId, body, true, receiverId);
}

// LoadGameMap is the one command acted on; other values are ignored. The follow-up runs after the
// map has loaded and the runners have been spawned, and only a client reports LoadedGameMap.
void MultiplayerGameRules::OnCommandReceived(const std::uint8_t command) {
    if (command != static_cast<std::uint8_t>(Command::LoadGameMap)) return;
    StartCoroutine(LoadMapSceneRoutine([this] {
        SpawnCharacters();
        UNetwork* const transport = network();
        MultiplayerSession* const match = session();
        if (!transport || transport->isHost() || !match) return;
        const PlayerInfo local = match->localPlayerInfo();
        if (!local) return;
        local->SetStatus(NetworkPlayerStatus::LoadedGameMap);
        match->SendPlayerInfo(*local, true, Flags::Status, KxMultiplayer::NetIds::kBroadcast);
    }));
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference to the caller's temporary would dangle after the first wait. If no load operation is
// returned, there is no wait and the callback runs straight away.
engine::Routine MultiplayerGameRules::LoadMapSceneRoutine(const std::function<void()> callback) {
    engine::Log::Info(RaceTexts::kLoadingMap);
    MultiplayerSession* const match = session();
    const std::string mapName = match ? match->networkGameInfo().mapName() : std::string();
    const std::shared_ptr<engine::AsyncOperation> load =
        gameObject().world().LoadSceneAsync(mapName, engine::LoadSceneMode::Additive);
    while (load && !load->isDone()) co_await engine::WaitForNextFrame();
    if (callback) callback();
}

void MultiplayerGameRules::SpawnCharacters() {
    MultiplayerSession* const match = session();
    if (!match) return;
    for (const PlayerInfo& record : match->playerList()) SpawnCharacter(record);
}

void MultiplayerGameRules::SpawnCharacter(const PlayerInfo& record) {
    // A record that already has a runner is skipped, so spawning the whole list again adds only
    // those still missing.
    if (!record || RunnerOf(*record)) return;
    if (!m_isPartyOffline && isHost()) {
        WriteServerLog(engine::FormatText(RaceTexts::kSpawningCharacter, {record->id()}));
    }
    const PrefabManager* const registry = prefabList();
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(record->characterType()) : nullptr;
    if (!source) {
        engine::Log::Error("SpawnCharacter: no runner template for the character of " + record->id());
        return;
    }
    engine::World& world = gameObject().world();
    ZorvikCharacter* const runner = world.Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    // The index is converted before one is taken off, so 0 gives lane -1, 1 gives lane 0 and 2
    // gives lane 1.
    const int lane = static_cast<int>(record->playerIndex()) - 1;
    // Without a path the runner keeps the position it was created at, though its lane is still
    // set.
    if (const PathController* const path = PathController::Instance()) {
        runner->transform().SetPosition(path->GetPositionLaneIndex(0.0f, lane, true));
    }
    runner->SetCurrentLane(static_cast<float>(lane));
    runner->SetJumpSpeed(baseJumpSpeed());
    if (ZK::CharacterArmature* const rig = runner->armature()) rig->PlayMultiplayerIdlePreRun();
    AddRunnerComponents(*runner, *record);
    // Has to come before the runner joins m_runners, or its colliders would be paired with
    // themselves.
    PassThroughRivals(world, *runner, m_runners);
    m_runners.push_back({record, runner});
    runner->gameObject().AddComponent<DistanceSpeedMultiplier>()->Initialize(m_characterSpeedCurve);

    UNetwork* const transport = network();
    engine::GameObject& object = runner->gameObject();
    // Only the local player's runner gets keyboard or touch input at this point and has its status
    // announced; copies of other players are left to their network channels.
    if (transport && record->id() == transport->localClientId()) {
        runner->SetInput(object.AddComponent<InputListener>());
        record->SetStatus(NetworkPlayerStatus::Initialized);
        if (MultiplayerSession* const match = session()) {
            match->SendPlayerInfo(*record, true, Flags::Status, KxMultiplayer::NetIds::kBroadcast);
        }
        // Sent after the runner has its input and is in m_runners, so a listener that asks the
        // rules for it can find it.
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
    }
    // Bots are driven on the host alone. A client's copy of a bot gets no driver and no input
    // component here.
    if (transport && transport->isHost() && record->isBot()) SteerBot(*runner);
}

void MultiplayerGameRules::SteerBot(ZorvikCharacter& bot) {
    // The bot driver feeds this input component; without a driver template the bot runs straight.
    bot.SetInput(bot.gameObject().AddComponent<InputListener>());
    if (const TovoCharacterIA* const driver = m_tovoCharacterIA.Get()) TovoCharacterIA::InstantiateOn(driver->gameObject(), bot);
}

// Gives every networked part the player's id and a message id built from it, so "7" moves under
// "positionSync7" and handles pickups under "pickupHandler7". The position synchronizer and the
// rubberbanding are reused when the template has them; the crash multiplier and the pickup handler
// are always added.
void MultiplayerGameRules::AddRunnerComponents(ZorvikCharacter& runner, const NetworkPlayerInfo& record) {
    engine::GameObject& object = runner.gameObject();
    const std::string& id = record.id();
    auto* sync = object.GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    if (!sync) sync = object.AddComponent<MultiplayerZorvikCharacterSynchronizer>();
    sync->SetClientId(id);
    sync->SetSharedMessageId(std::string(RaceTexts::kPositionSyncPrefix) + id);
    BindChannel<CharacterMultiplayerInput>(object, RaceTexts::kInputChannelPrefix, id);
    BindChannel<ArmatureNetworkSynchronizer>(object, RaceTexts::kArmatureChannelPrefix, id);
    BindChannel<CharacterPathProgressSynchronizer>(object, RaceTexts::kPathProgressChannelPrefix, id);
    auto* const crash = object.AddComponent<MultiplayerSpeedMultiplier>();
    crash->SetClientId(id);
    crash->SetSharedMessageId(std::string(RaceTexts::kCollisionMultiplierPrefix) + id);
    auto* const pickups = object.AddComponent<PickupHandler>();
    pickups->SetClientId(id);
    pickups->SetSharedMessageId(std::string(RaceTexts::kPickupHandlerPrefix) + id);

    auto* rubberband = object.GetComponent<RubberbandingSpeedMultiplier>();
    if (!rubberband) rubberband = object.AddComponent<RubberbandingSpeedMultiplier>();
    const RubberbandingSpeedMultiplier* const settings = m_characterRubberbanding.Get();
    // Only an offline party copies the rules' rubberbanding settings; otherwise the component
    // keeps the values it came with.
    if (m_isPartyOffline && settings) settings->CopyTo(*rubberband);

    const bool onlineHost = !m_isPartyOffline && isHost();
    if (!m_isPartyOffline) {
        MultiplayerSession* const match = session();
        const MultiplayerCharacterCollisionHandler* const handler = m_characterCollisionHandler.Get();
        // Runner contacts need an online race, a handler template and the session's setting. If
        // one is missing, runners simply pass through each other.
        if (match && handler && match->networkGameInfo().playerCollisionEnabled()) {
            engine::GameObject* const copy = object.world().Instantiate(handler->gameObject());
            auto* const live = copy->GetComponent<MultiplayerCharacterCollisionHandler>();
            live->SetClientId(id);
            live->SetSharedMessageId(std::string(RaceTexts::kCollisionHandlerPrefix) + id);
            // Parented without keeping its world placement and then reset, so the contact trigger
            // sits exactly on the runner and moves with it.
            copy->transform().SetParent(&object.transform(), false);
            copy->transform().SetLocalPosition(engine::Vec3::zero);
            copy->transform().SetLocalRotation(engine::Quat::identity);
            copy->transform().SetLocalScale(engine::Vec3::one);
        }
    }
    if (onlineHost) {
        // The server draws nothing: no animation and no clothes.
        if (auto* const animator = object.GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
        if (auto* const customization = runner.customization()) object.world().DestroyImmediate(customization);
        if (auto* const set = runner.setCustomization()) object.world().DestroyImmediate(set);
    } else if (ZK::CharacterCustomization* const customization = runner.customization()) {
        customization->SetCustomizationForce(record.playerCustomizationSettings());
    }
}

// Uses up one unit of each equipped consumable that has a product in the inventory. The flag is
// set even when there was no inventory or nothing to consume, so it means that this step has run,
// not that something was spent.
void MultiplayerGameRules::ConsumePickups() {
    if (ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance()) {
        for (const MultiplayerConsumableType type : inventory->equippedMultiplayerConsumables()) {
            if (ZK::Store::TovoMultiplayerConsumableProduct* const product = inventory->GetMultiplayerConsumableProduct(type)) {
                product->Consume(1);
            }
        }
    }
    m_pickupsConsumed = true;
}

void MultiplayerGameRules::OnDistanceUpdated(const float distance) { SetDistanceValue(distance); }

void MultiplayerGameRules::WriteServerLog(const std::string_view line) const {
    // Without a hosting glue the line is dropped silently.
    if (IHostingGlue* const glue = MultiplayerSessionManager::hostingGlue()) glue->WriteLog(line);
}

// Clearing the handle afterwards makes a second call do nothing, and leaves no stale handle for
// later code to mistake for a running routine.
void MultiplayerGameRules::StopGameOverRoutine() {
    if (m_gameoverCoroutine) StopCoroutine(m_gameoverCoroutine);
    m_gameoverCoroutine = {};
}
