/*
 * Times separate pieces of a three-runner race's frame: the speed chain, the ranking, the runner
 * state messages and the HUD's name tags. The speed chain and the plain message need little setup;
 * the others run on RaceWorld, which hosts a session over a loopback transport with one local
 * player and two bots and brings it to the in-game state. Each benchmark prepares its objects
 * first and then calls the measured methods directly. No timed loop steps the world, so the rest
 * of a frame stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/data/character_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "race/register_types.h"
#include "race/session/inventory_local_player_data.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/gui_in_game_multiplayer.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/runner/rubberbanding_speed_multiplier.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "net/codec/binary_writer.h"
#include "net/codec/runner_state_message.h"
#include "engine/core/time.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "support/allocation_counter.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

namespace {

// The caller reads the counter after its setup and passes that value in once the loop is over. The
// difference is divided by the iteration count, so 300 allocations over 100 iterations show as 3.
void ReportAllocationsPerIteration(benchmark::State& state, const std::size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// The base speed that a chain's first link writes, as the distance curve does.
class BaseSpeed : public engine::Component {
    ENGINE_COMPONENT(BaseSpeed)
public:
    // Discards the incoming speed, so it has to be bound before the multipliers; later in the
    // chain it would wipe out what the links before it had done.
    void Overwrite(float& speed) const { speed = 12.0f; }
};

// One fixed step of a race runner's speed: a chain of 8 links (the base speed, six timed
// multipliers and the catch-up factor), each timed multiplier advanced by one step.
void BM_RaceSpeedChainEightLinks(benchmark::State& state) {
    engine::World world;
    engine::GameObject* const runner = world.CreateGameObject("runner");
    GetSpeedMultiplierDelegate chain;
    chain += SpeedMultiplierEntry::Bind<&BaseSpeed::Overwrite>(runner->AddComponent<BaseSpeed>());
    std::vector<MultiplayerSpeedMultiplier*> links;
    for (int i = 0; i < 6; ++i) {
        auto* const link = runner->AddComponent<MultiplayerSpeedMultiplier>();
        link->Initialize(0.5f, 1.0f, 1000.0f, "c", "link", false, 0.0f);
        chain += SpeedMultiplierEntry::Bind<&MultiplayerSpeedMultiplier::GetSpeedMultiplier>(link);
        // Kept so that the timed loop can advance the multipliers itself, since the world is not
        // stepped there.
        links.push_back(link);
    }
    auto* const band = runner->AddComponent<RubberbandingSpeedMultiplier>();
    chain += SpeedMultiplierEntry::Bind<&RubberbandingSpeedMultiplier::GetSpeedMultiplier>(band);
    world.Step(0.02);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        for (MultiplayerSpeedMultiplier* const link : links) link->Update();
        // This zero does not reach the result: the first link replaces it with 12 before the other
        // seven run.
        float speed = 0.0f;
        chain(speed);
        benchmark::DoNotOptimize(speed);
    }
    ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_RaceSpeedChainEightLinks);

// A local race of the player and two bots on a straight path, in game.
struct RaceWorld {
    RaceWorld() {
        // Registration comes first because the field lookup further down goes through the type
        // registry.
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        engine::GameObject* const pathObject = world.CreateGameObject("Path");
        PathController* const path = pathObject->AddComponent<PathController>();
        engine::GameObject* const streetObject = world.CreateGameObject("street");
        auto* const curve = streetObject->AddComponent<engine::BezierSplineComponent>();
        // Four control points evenly spaced along z. As one cubic Bezier segment they give z =
        // 900t, so the path is straight, 900 units long, and its midpoint lies at z = 450.
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 300}, {0, 0, 600}, {0, 0, 900}}));
        auto* const street = streetObject->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        path->AddToPath(street);
        auto* const registry = world.CreateGameObject("Registry")->AddComponent<PrefabManager>();
        const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Get<PrefabManager>();
        // The database is set by field name through the type information. The loaded pointer is
        // wrapped in an engine::Ref first, because a std::any carries the exact type it was given
        // and does not convert it.
        type->FindField("m_characterDataBase")
            ->set(*registry, std::any(engine::Ref<Tovo::DAO::CharacterDataBase>(
                                 world.resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase"))));
        auto* const network = world.CreateGameObject("Network")->AddComponent<UNetwork>();
        // The transport and the host role are in place before the host session and its players are
        // created below.
        network->SetTransport(std::make_unique<platform::LoopbackTransport>(medium));
        network->SetIsHost(true);
        network->SetIsHostLocal(true);
        session = MultiplayerSessionManager::CreateHostSession(7777, {});
        // One local player and two bots make the three entries that the benchmarks index as
        // runners 0 to 2.
        session->CreatePlayerLocal();
        session->CreateIA();
        session->CreateIA();
        rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(true);
        // Gives the components made above one frame before the rules are asked to spawn the
        // characters.
        world.Step(0.02);
        rules->SpawnCharacters();
        // The records and the game state change before the broadcast, so a listener that reads
        // them during the event already sees a running race.
        for (const auto& record : session->playerList()) record->SetStatus(NetworkPlayerStatus::Playing);
        session->networkGameInfo().SetState(NetworkGameState::InGame);
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    }
    // The destructor body runs before the members are destroyed, so the session closes while the
    // world and the local player's data still exist.
    ~RaceWorld() { MultiplayerSessionManager::CloseCurrentSession(); }

    // Members are built in this order and destroyed in reverse. The persistent data folder is
    // therefore redirected before the world is made, and the redirection outlasts the world.
    engine::Paths::Scope saves{engine::Paths::Folder::PersistentData,
                               std::filesystem::temp_directory_path() / "race_bench_saves"};
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    engine::World world;
    InventoryLocalPlayerData localPlayer;
    // Declared after the world and the player data it refers to, so it ends before either of them.
    // It is installed before the constructor body creates the session and the local player.
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = world.services().Install<ILocalPlayerData>(localPlayer);
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
};

// The host's ranking of three running runners in one frame; the runners change places now and
// then, so some frames also send a changed place.
void BM_RaceRankingThreeRunners(benchmark::State& state) {
    RaceWorld race;
    std::array<ZorvikCharacter*, 3> runners{};
    // Resolved once here, so the lookups stay out of the timed loop.
    for (std::size_t i = 0; i < runners.size(); ++i) runners[i] = race.rules->runners()[i].runner.Get();
    float lead = 0.0f;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        lead += 1.0f;
        runners[0]->SetCurrentDistance(lead);
        // Up to lead 199 this runner ties with the first. After that it falls back to 0 every 200
        // frames and crosses the third runner's fixed 100 on the way up: at lead 250 it stands at
        // 50, behind, and at lead 350 at 150, ahead.
        runners[1]->SetCurrentDistance(static_cast<float>(static_cast<int>(lead) % 200));
        runners[2]->SetCurrentDistance(100.0f);
        race.rules->LateUpdate();
    }
    ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_RaceRankingThreeRunners);

// One plain runner state: the body written and the whole message parsed back.
void BM_RunnerStatePlainRoundTrip(benchmark::State& state) {
    KxMultiplayer::RunnerStateMessage message;
    message.distance = 120.0f;
    message.speed = 14.0f;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(64);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        bytes.clear();
        KxMultiplayer::BinaryWriter writer(bytes);
        // The body writer does not add the header, so the kind, the number and the time are
        // written first, in that order, into the same vector.
        writer.WriteUInt8(KxMultiplayer::RunnerStateMessage::kKind);
        writer.WriteUInt32(7);
        writer.WriteFloat(1.5f);
        KxMultiplayer::WriteRunnerStateBody(message, bytes);
        benchmark::DoNotOptimize(KxMultiplayer::ParseRunnerStateMessage(bytes));
    }
    ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_RunnerStatePlainRoundTrip);

// A full runner state with six multiplier entries, written and parsed back.
void BM_RunnerStateFullSixEntriesRoundTrip(benchmark::State& state) {
    RaceWorld race;
    ZorvikCharacter* const runner = race.rules->runners()[1].runner.Get();
    std::vector<MultiplayerSpeedMultiplier*> links;
    runner->gameObject().GetComponents(links);
    // Only the missing multipliers are added: a runner that already has two gets four more, and
    // one with six or more gets none.
    for (std::size_t i = links.size(); i < 6; ++i) runner->gameObject().AddComponent<MultiplayerSpeedMultiplier>();
    race.world.Step(0.02);
    auto* const sync = runner->gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    for (auto _ : state) {
        const std::vector<std::uint8_t> body = sync->SerializePositionInfo(true, false);
        // Room for the header in front of the body: 1 byte of kind, 4 of number and 4 of time make
        // 9. Only the kind is filled in; the number and the time stay zero.
        std::vector<std::uint8_t> bytes(9, 0);
        bytes[0] = KxMultiplayer::RunnerStateMessage::kKind;
        bytes.insert(bytes.end(), body.begin(), body.end());
        const auto parsed = KxMultiplayer::ParseRunnerStateMessage(bytes);
        // Guards the measurement: a message that fails to parse or carries fewer entries would
        // time less work than the benchmark's name promises.
        if (!parsed || parsed->entries.size() < 6) state.SkipWithError("expected six entries");
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_RunnerStateFullSixEntriesRoundTrip);

// The receive step of a copy, with a 150 ms projection at the 0.02 s fixed step. The peer is
// made a client after the spawn, so the bots are copies here.
void BM_RunnerStateReceiveWithProjection(benchmark::State& state) {
    RaceWorld race;
    UNetwork::current()->SetIsHost(false);
    ZorvikCharacter* const runner = race.rules->runners()[1].runner.Get();
    auto* const sync = runner->gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    // Twenty steps of 0.02 s put 0.4 s of race behind the copies, longer than the 0.15 s the
    // messages reach back.
    for (int frame = 0; frame < 20; ++frame) race.world.Step(0.02);
    KxMultiplayer::RunnerStateMessage message;
    // Position and distance are taken from the copy itself after those steps, so the message
    // describes a place on the path close to where the copy already is.
    message.z = runner->transform().position().z;
    message.distance = runner->currentDistance();
    message.speed = 12.0f;
    message.grounded = true;
    std::vector<std::uint8_t> bytes;
    std::uint32_t number = 1;
    for (auto _ : state) {
        bytes.clear();
        KxMultiplayer::BinaryWriter writer(bytes);
        writer.WriteUInt8(KxMultiplayer::RunnerStateMessage::kKind);
        // Each message gets a higher number than the one before, so none repeats an earlier one.
        writer.WriteUInt32(number++);
        // Stamped 0.15 s in the past, which is seven and a half fixed steps of 0.02 s for the
        // receiver to bridge.
        writer.WriteFloat(engine::Time::unscaledTime() - 0.15f);
        KxMultiplayer::WriteRunnerStateBody(message, bytes);
        sync->OnNetworkMessageReceived("", bytes);
    }
    // The counter is already one past the last number sent. After three messages, numbered 1 to 3,
    // it holds 4 and timeStamp() must be 3; anything else means the last message was not taken
    // over.
    if (sync->timeStamp() + 1 != number) state.SkipWithError("messages were not applied");
}
BENCHMARK(BM_RunnerStateReceiveWithProjection);

// One frame of the race HUD's name tags for three runners: two rivals ahead of the local runner,
// one near and one far, with the real HUD template over the race.
void BM_RaceHudNameTagsThreeRunners(benchmark::State& state) {
    RaceWorld race;
    race.world.input().SetScreenSize(1280, 720);
    engine::GameObject* const eye = race.world.CreateGameObject("Main Camera");
    // The tag marks this camera as the main one; it is set up before the HUD is instantiated.
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0.0f, 3.0f, -6.0f});
    const engine::GameObject* const source = race.world.resources().LoadTemplate("Prefabs/GUI/GUI_IngameMultiplayer");
    if (!source) return state.SkipWithError("no HUD template");
    auto* const hud = race.world.Instantiate(*source)->GetComponent<GUIInGameMultiplayer>();
    race.world.Step(0.02);
    // The local runner stands at z = 10, the near rival 4 units ahead at 14 and the far one 30
    // units ahead at 40. The camera at z = -6 has all three in front of it.
    const std::array<glm::vec3, 3> places = {glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(1.5f, 0.0f, 14.0f),
                                            glm::vec3(-1.5f, 0.0f, 40.0f)};
    // Placed after the last world step, so no runner movement shifts them before or during the
    // loop.
    for (std::size_t i = 0; i < places.size(); ++i) race.rules->runners()[i].runner->transform().SetPosition(places[i]);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) hud->UpdateNameIndicators();
    ReportAllocationsPerIteration(state, before);
    const auto& tags = hud->serializeNameIndicators();
    // The near rival must show its rectIndicatorPosition and the far one its
    // rectShotIndicatorPosition, which confirms that the run covered both kinds of tag.
    if (tags.size() != 3 || !tags[1].rectIndicatorPosition->gameObject().activeSelf() ||
        !tags[2].rectShotIndicatorPosition->gameObject().activeSelf()) {
        state.SkipWithError("the tags were not placed");
    }
}
BENCHMARK(BM_RaceHudNameTagsThreeRunners);

}  // namespace
