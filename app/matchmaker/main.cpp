// The local matchmaker: the HTTPS matchmaking endpoint of the lobby and the stand-in of the
// game-server hosting service, which starts race servers as child processes on loopback.
#include <CLI/CLI.hpp>
#include <openssl/rand.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hosting_fleet.h"
#include "matchmaker_service.h"
#include "process_launcher.h"

namespace {

// Written by the signal handler and polled by the loop in main, which does the actual shutdown.
std::atomic<bool> g_stop{false};

// Does nothing but set the flag, because very little else, not even locking or printing, is
// allowed inside a signal handler.
void OnSignal(int) { g_stop = true; }

// 128 random bits in hex: process tokens and session ids nobody can guess.
std::string RandomHex() {
    unsigned char bytes[16];
    // Ends the program rather than go on with predictable tokens when the random source fails.
    if (RAND_bytes(bytes, sizeof bytes) != 1) std::abort();
    std::string text;
    constexpr char kDigits[] = "0123456789abcdef";
    for (const unsigned char byte : bytes) {
        // High half first, so the byte 0xAF becomes "af" and 16 bytes give 32 characters.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The local matchmaker and race-server host"};
    MatchmakerService::Options options;
    HostingFleet::Settings settings;
    std::string serverBinary;
    std::string serverConfigPath;
    std::string dataDir;
    std::string workDir;
    app.add_option("--port", options.port, "HTTPS port of the matchmaking endpoint (0: any free one)")
        ->envname("MATCHMAKER_PORT")->check(CLI::Range(0, 65535));
    app.add_option("--hosting-port", options.hostingPort, "HTTP port the race servers talk to (0: any free one)")
        ->envname("MATCHMAKER_HOSTING_PORT")->check(CLI::Range(0, 65535));
    app.add_option("--cert", options.certificatePath, "TLS certificate (PEM)")
        ->envname("MATCHMAKER_CERT")->required()->check(CLI::ExistingFile);
    app.add_option("--key", options.privateKeyPath, "TLS private key (PEM)")
        ->envname("MATCHMAKER_KEY")->required()->check(CLI::ExistingFile);
    app.add_option("--server-binary", serverBinary, "The race_server program")
        ->envname("MATCHMAKER_SERVER_BINARY")->required()->check(CLI::ExistingFile);
    app.add_option("--server-config", serverConfigPath, "The server.cfg given to every race server")
        ->check(CLI::ExistingFile);
    app.add_option("--data", dataDir, "Folder of the authored content, for the race servers")->check(CLI::ExistingDirectory);
    app.add_option("--work-dir", workDir, "Folder under which each race server gets its working folder")->required();
    app.add_option("--first-server-port", settings.firstServerPort, "First UDP port tried for a race server")
        ->check(CLI::Range(1, 65535));
    // Returns from main here on a bad option or after --help, before any port is bound or process
    // started.
    CLI11_PARSE(app, argc, argv);

    // Without the option, the "{}" default of the fleet settings stays in place.
    if (!serverConfigPath.empty()) {
        std::ifstream in(serverConfigPath);
        std::stringstream text;
        text << in.rdbuf();
        settings.serverConfig = text.str();
    }
    // Made absolute, like the program and data paths below, because each child runs in its own
    // folder, where a relative path would point elsewhere.
    settings.workFolder = std::filesystem::absolute(workDir);
    settings.address = options.address;

    MatchmakerService service(options);
    std::string error;
    // Binding comes before the launcher is built: with --hosting-port 0 the real port is known
    // only now, and each race server gets it on its command line.
    if (!service.Bind(error)) {
        std::fprintf(stderr, "matchmaker: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    std::vector<std::string> serverArguments;
    if (!dataDir.empty()) serverArguments = {"--data", std::filesystem::absolute(dataDir).string()};
    ChildProcessLauncher launcher(std::filesystem::absolute(serverBinary), service.hostingPort(), serverArguments);
    HostingFleet fleet(settings, launcher, RandomHex);
    service.Serve(fleet);
    // Prints the ports actually bound, which matters when 0 was given. The flush lets a program
    // reading through a pipe see the line at once.
    std::printf("matchmaker port %d hosting port %d\n", service.port(), service.hostingPort());
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
        // Feeds the fleet seconds since start from a clock that does not jump when the system time
        // is changed. At four ticks a second, an exited server is noticed about a quarter second
        // later.
        fleet.Tick(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // Stopped first, so no join can launch a server after the list below is taken. It also has to
    // happen before main returns: the fleet is destroyed before the service whose handlers refer
    // to it.
    service.Stop();
    for (const HostingFleet::ServerView& server : fleet.Servers()) launcher.Kill(server.processId);
    return EXIT_SUCCESS;
}
