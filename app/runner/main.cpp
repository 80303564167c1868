#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "game_mode.h"
#include "register_all_types.h"
#include "run_summary.h"

int main(int argc, char** argv) {
    CLI::App app{"The runner game"};
    bool headless = std::getenv("DISPLAY") == nullptr;
    int frames = 600;
    int seed = 0;
    std::string mode = "endless";
    std::string dataDir;
    std::string saveDir;
    std::string scene = "Demo";
    app.add_flag("--headless", headless, "Run without a window (the default without a display)");
    app.add_option("--frames", frames, "Frames to run headless")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the world's random stream");
    app.add_option("--mode", mode, "Game mode")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(kGameModes), std::end(kGameModes))));
    app.add_option("--data", dataDir, "Folder of the authored content")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", saveDir, "Folder for saved progress");
    app.add_option("--scene", scene, "Start scene of the endless mode");
    CLI11_PARSE(app, argc, argv);

    const std::optional<std::string> startScene = StartSceneOf(mode, scene);
    if (!startScene) {
        std::fprintf(stderr, "Mode '%s' is not built yet\n", mode.c_str());
        return EXIT_FAILURE;
    }
    if (!dataDir.empty()) engine::Paths::SetDataPath(dataDir);
    if (!saveDir.empty()) engine::Paths::SetPersistentDataPath(saveDir);
    if (!headless) engine::Log::Warning("No window backend in this build yet; running headless");

    RegisterAllTypes();
    engine::HeadlessBackend backend(seed);
    backend.world().LoadScene(*startScene);
    const int exitCode = backend.Run(frames);
    std::printf("%s\n", RunSummary(backend.world(), seed).c_str());
    return exitCode;
}
