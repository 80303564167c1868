#include <benchmark/benchmark.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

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
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Resident memory of the process in MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A dedicated race server (host, not local) racing three runners in game on a long straight
// path, with one client connected over loopback so that the replication goes out.
struct DedicatedRace {
    DedicatedRace() {
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        const engine::World::Scope hostScope(host);
        PathController* const path = host.CreateGameObject("Path")->AddComponent<PathController>();
        engine::GameObject* const streetObject = host.CreateGameObject("street");
        auto* const curve = streetObject->AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 7000}, {0, 0, 14000}, {0, 0, 21000}}));
        auto* const street = streetObject->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(21000.0f));
        path->AddToPath(street);
        auto* const registry = host.CreateGameObject("Registry")->AddComponent<PrefabManager>();
        engine::TypeRegistry::Instance()
            .Get<PrefabManager>()
            ->FindField("m_characterDataBase")
            ->set(*registry, std::any(engine::Ref<Tovo::DAO::CharacterDataBase>(
                                 host.resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase"))));
        auto* const network = host.CreateGameObject("Network")->AddComponent<UNetwork>();
        network->SetTransport(std::make_unique<platform::LoopbackTransport>(medium));
        network->SetSimulateLatency(false);
        network->SetIsHost(true);
        network->SetIsHostLocal(false);
        session = MultiplayerSessionManager::CreateHostSession(7777, {});
        for (int i = 0; i < 3; ++i) session->CreateIA();
        {
            const engine::World::Scope scope(client);
            auto* const peer = client.CreateGameObject("Network")->AddComponent<UNetwork>();
            peer->SetTransport(std::make_unique<platform::LoopbackTransport>(medium));
            peer->SetSimulateLatency(false);
            peer->Init();
            peer->Connect("127.0.0.1", 7777);
        }
        rules = host.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(false);
        Frame();
        rules->SpawnCharacters();
        for (const auto& record : session->playerList()) record->SetStatus(NetworkPlayerStatus::Playing);
        session->networkGameInfo().SetState(NetworkGameState::InGame);
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
        for (const auto& entry : rules->runners()) entry.runner->StartMovement();
        for (int i = 0; i < 60; ++i) Frame();
    }
    ~DedicatedRace() {
        const engine::World::Scope scope(host);
        MultiplayerSessionManager::CloseCurrentSession();
    }
    void Frame() {
        host.Step(kFrame);
        client.Step(kFrame);
    }

    engine::Paths::Scope saves{engine::Paths::Folder::PersistentData,
                               std::filesystem::temp_directory_path() / "online_server_bench_saves"};
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    engine::World host;
    engine::World client;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
};

// One 60 fps frame of the dedicated server during a race of three runners. "core_pct" is the
// share of one core the server needs at 60 fps (the budget is 3 %); "rss_MB" the process's
// resident memory after the race (the budget is 25 MB, of which the benchmark's own runtime
// and sanitizers take part).
void BM_DedicatedServerRaceFrame(benchmark::State& state) {
    DedicatedRace race;
    double hostSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        race.host.Step(kFrame);
        hostSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        race.client.Step(kFrame);
    }
    const double perFrame = hostSeconds / static_cast<double>(state.iterations());
    state.counters["core_pct"] = perFrame / kFrame * 100.0;
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_DedicatedServerRaceFrame)->Iterations(3600);

}  // namespace
