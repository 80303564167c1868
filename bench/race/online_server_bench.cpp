#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/runner/register_all_types.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "net/server/game_lift_server_init.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/hosting/fake_hosting_service.h"
#include "race/rules/multiplayer_game_rules_online.h"
#include "race/rules/online_race_scene.h"
#include "run/runner/zorvik_character.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A resident-memory line of the process's status ("VmRSS", "RssAnon", "RssFile") in MB.
double ResidentMegabytes(const std::string_view line = "VmRSS") {
    std::ifstream status("/proc/self/status");
    for (std::string text; std::getline(status, text);) {
        if (!text.starts_with(line) || text.size() <= line.size() || text[line.size()] != ':') continue;
        return std::stod(text.substr(line.size() + 1)) / 1024.0;
    }
    return 0.0;
}

// The two client peers in a child process of their own, connected to the server over UDP on
// loopback: the replication goes out as it does to phones, and the benchmark's process holds the
// server alone. The child steps its peers until it is ended.
class ClientProcess {
public:
    static constexpr int kClients = 2;

    explicit ClientProcess(const int port) {
        m_pid = ::fork();
        if (m_pid != 0) return;
        std::array<engine::World, kClients> clients;
        for (engine::World& client : clients) {
            const engine::World::Scope scope(client);
            auto* const peer = client.CreateGameObject("Network")->AddComponent<UNetwork>();
            peer->SetSimulateLatency(false);
            peer->Init();
            peer->Connect("127.0.0.1", port);
        }
        for (;;) {
            for (engine::World& client : clients) client.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~ClientProcess() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

private:
    pid_t m_pid = -1;
};

// The dedicated race server as the race server program runs it: the types it registers, the
// online race scene in the host role on a UDP port, the game session handed over by the hosting
// service, three bots, and two client peers connected from another process. The start routine
// runs its real course (the map loaded, runners spawned, countdown) until the race is going. An
// empty map name keeps the scene's own list.
struct DedicatedRace {
    // Frames of 60 fps the start may take before the race goes (about 10 s of game time).
    static constexpr int kStartFrames = 600;

    explicit DedicatedRace(const std::string& map) {
        RegisterRaceServerTypes();
        const engine::World::Scope hostScope(host);
        host.AddSceneLoadedHandler([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != kOnlineRaceScene) return;
            UNetwork* const network = UNetwork::current();
            if (!network) return;
            network->SetSimulateLatency(false);
            network->SetIsHost(true);
            network->SetIsHostLocal(false);
            if (GameLiftServerInit* const glue = GameLiftServerInit::Instance()) {
                // The server's files go to the benchmark's folder, not the working folder.
                std::filesystem::create_directories(folder);
                glue->SetPortsFilePath((folder / "ports.txt").string());
                glue->SetDebugFilePath((folder / "log-").string());
                glue->SetListeningPort(kFirstPort);
                auto service = std::make_unique<platform::FakeHostingService>();
                hosting = service.get();
                glue->SetHostingService(std::move(service));
            }
        });
        host.LoadScene(kOnlineRaceScene);
        host.Step(kFrame);
        rules = MultiplayerGameRulesOnline::current();
        if (!hosting || !rules) return;
        if (!map.empty()) rules->SetMapSceneNames({map});
        hosting->StartGameSession({"gsess-bench", "fleet-bench", 3});
        host.Step(kFrame);
        session = MultiplayerSessionManager::currentSession();
        if (!session) return;
        clients = std::make_unique<ClientProcess>(session->network()->port());
        // The peers' connections, on the wall clock (a few milliseconds over loopback).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (session->network()->connectedClients().size() < ClientProcess::kClients &&
               std::chrono::steady_clock::now() < deadline) {
            host.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 3; ++i) session->CreateIA();
        for (int frame = 0; frame < kStartFrames && !rules->gameGoing(); ++frame) host.Step(kFrame);
    }
    ~DedicatedRace() {
        clients.reset();
        const engine::World::Scope scope(host);
        MultiplayerSessionManager::CloseCurrentSession();
        engine::Time::SetTargetFrameRate(-1);
    }
    bool racing() const { return rules && rules->gameGoing() && rules->runners().size() == 3; }
    std::size_t connectedPeers() const { return session ? session->network()->connectedClients().size() : 0; }

    // Above the ports a race server on this machine takes first.
    static constexpr int kFirstPort = 47900;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "online_server_bench";
    engine::Paths::Scope saves{engine::Paths::Folder::PersistentData, folder};
    engine::World host;
    std::unique_ptr<ClientProcess> clients;
    platform::FakeHostingService* hosting = nullptr;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRulesOnline* rules = nullptr;
};

// One whole race of three runners on the dedicated server, from the start of movement to the
// last finish, at 60 fps. The time is the host's own frames only. "core_pct" is the share of one
// core the server needs at 60 fps (the budget is 3 %); "rss_MB" the process's resident memory
// after the race (the budget is 25 MB; the benchmark's own runtime is part of it, its client peers
// are not) and "rss_start_MB" before the server was made; "frames" the race's length.
void BM_DedicatedServerRace(benchmark::State& state, const std::string& map) {
    // A race that has not ended after three minutes is cut there (the match watchdog's limit).
    constexpr int kMaxRaceFrames = 180 * 60;
    const double startMegabytes = ResidentMegabytes();
    for (auto _ : state) {
        DedicatedRace race(map);
        if (!race.racing() || race.connectedPeers() != ClientProcess::kClients) {
            state.SkipWithError("the race did not start with both client peers connected");
            break;
        }
        double hostSeconds = 0.0;
        int frames = 0;
        for (; frames < kMaxRaceFrames && race.racing(); ++frames) {
            const auto start = std::chrono::steady_clock::now();
            race.host.Step(kFrame);
            hostSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        double distance = 0.0;
        for (const auto& entry : race.rules->runners()) {
            if (const ZorvikCharacter* const runner = entry.runner.Get()) distance = std::max<double>(distance, runner->currentDistance());
        }
        state.counters["lead_m"] = distance;
        state.SetIterationTime(hostSeconds);
        state.counters["core_pct"] = hostSeconds / frames / kFrame * 100.0;
        state.counters["frames"] = frames;
        state.counters["rss_MB"] = ResidentMegabytes();
        state.counters["rss_heap_MB"] = ResidentMegabytes("RssAnon");
        state.counters["rss_code_MB"] = ResidentMegabytes("RssFile");
    }
    state.counters["rss_start_MB"] = startMegabytes;
}
BENCHMARK_CAPTURE(BM_DedicatedServerRace, SceneMap, std::string())
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DedicatedServerRace, RaceMapCity, std::string("RaceMapCity"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DedicatedServerRace, RaceMapBeach, std::string("RaceMapBeach"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
