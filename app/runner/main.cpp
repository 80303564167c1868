#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/window/window_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "register_all_types.h"
#include "run_summary.h"

namespace {

// The scene a window opens on when none is named: the track with the runner, a camera and a
// label. Headless runs keep the demo scene their checksums are taken on.
constexpr const char* kWindowStartScene = "TrackRun";
constexpr const char* kHeadlessStartScene = "Demo";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The runner game"};
    bool headless = false;
    int frames = 600;
    int seed = 0;
    std::string mode = "endless";
    std::string dataDir;
    std::string saveDir;
    std::string scene;
    engine::WindowOptions window;
    engine::RunOptions run;
    std::string screenshot;
    app.add_flag("--headless", headless, "Run without a window (the default without a display)");
    CLI::Option* framesOption =
        app.add_option("--frames", frames, "Frames to run (headless: 600 by default; in a window: until closed)")
            ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the shared random generator");
    app.add_option("--mode", mode, "Game mode")->check(CLI::IsMember({"endless", "mission", "multiplayer", "minigame"}));
    app.add_option("--data", dataDir, "Folder of the authored content")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", saveDir, "Folder for saved progress");
    app.add_option("--scene", scene, "Start scene");
    app.add_option("--width", window.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    app.add_option("--height", window.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--screenshot", screenshot, "Write the last frame as PNG after --frames N")->needs(framesOption);
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) engine::Paths::SetDataPath(dataDir);
    if (!saveDir.empty()) engine::Paths::SetPersistentDataPath(saveDir);
    std::unique_ptr<engine::WindowBackend> backend = headless ? nullptr : engine::WindowBackend::TryCreate(window);

    RegisterAllTypes();
    engine::Random::InitState(seed);
    engine::World world;
    if (!backend) {
        if (!screenshot.empty()) engine::Log::Warning("No window: nothing is drawn, so no screenshot is written");
        world.LoadScene(scene.empty() ? kHeadlessStartScene : scene);
        world.StepFrames(frames);
        std::printf("%s\n", RunSummary(world, seed).c_str());
        return 0;
    }
    world.LoadScene(scene.empty() ? kWindowStartScene : scene);
    run.frames = framesOption->count() > 0 ? frames : 0;
    run.screenshotPath = screenshot;
    return backend->Run(world, run);
}
