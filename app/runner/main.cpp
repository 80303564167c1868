#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/backend/window/window_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "game_mode.h"
#include "minigame/scene/game_manager.h"
#include "mode_road.h"
#include "mode_run_recorder.h"
#include "race/session/inventory_local_player_data.h"
#include "register_all_types.h"
#include "run_summary.h"
#include "start_up.h"
#include "temporary_folder.h"
#include "testing/demo/tutorial_player.h"

namespace {

constexpr int kHeadlessFrames = 600;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The runner game"};
    bool headless = false;
    int frames = kHeadlessFrames;
    int seed = 0;
    std::string mode;
    std::string dataDir;
    std::string saveDir;
    std::string scene;
    engine::WindowOptions window;
    std::string screenshot;
    app.add_flag("--headless", headless, "Run without a window (the default without a display)");
    CLI::Option* framesOption =
        app.add_option("--frames", frames, "Frames to run (headless: 600 by default; in a window: until closed)")
            ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the world's random stream");
    app.add_option("--mode", mode, "Game mode (without one: the main menu)")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(kGameModes), std::end(kGameModes))));
    app.add_option("--data", dataDir, "Folder of the authored content")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", saveDir, "Folder for saved progress");
    app.add_option("--scene", scene, "Start scene instead of the main menu when no mode is given");
    app.add_option("--width", window.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    app.add_option("--height", window.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--screenshot", screenshot, "Write the last frame as PNG after --frames N")->needs(framesOption);
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) engine::Paths::SetDataPath(dataDir);
    RegisterAllTypes();

    std::unique_ptr<engine::WindowBackend> windowBackend = headless ? nullptr : engine::WindowBackend::TryCreate(window, seed);
    if (!mode.empty() && !GameSceneOf(mode)) {
        std::fprintf(stderr, "Mode '%s' is not built yet\n", mode.c_str());
        return EXIT_FAILURE;
    }
    // The endless and mission runs start from the main menu as a player's do; the minigame's
    // board, or a scene asked for by name, loads straight from "Main".
    const bool byMenu = ModeRoad::Leads(mode);
    const std::optional<std::string> startScene =
        !mode.empty() ? (byMenu ? std::nullopt : GameSceneOf(mode))
                      : (!scene.empty() ? std::optional<std::string>(scene) : std::nullopt);
    // A headless run starts from an empty save unless told otherwise, so one seed always plays
    // the same run.
    const std::unique_ptr<TemporaryFolder> freshSave =
        (!windowBackend && saveDir.empty()) ? std::make_unique<TemporaryFolder>() : nullptr;
    if (freshSave) saveDir = freshSave->path().string();
    if (!saveDir.empty()) engine::Paths::SetPersistentDataPath(saveDir);
    // Runs once "Main" has loaded: the saved state the mode needs and, for a run from the menu,
    // the player's way there; without a window nobody holds the controls, so a stand-in makes
    // the basic tutorial's moves.
    const auto onMain = [mode, byMenu](engine::World& world, const bool standInPlayer) -> std::function<void()> {
        if (mode.empty()) return {};
        return [&world, mode, byMenu, standInPlayer] {
            PrepareMode(mode);
            if (!byMenu) return;
            engine::GameObject* const road = world.CreateGameObject("ModeRoad");
            world.DontDestroyOnLoad(*road);
            road->AddComponent<ModeRoad>()->SetMode(mode);
            if (!standInPlayer || !ModeRoad::NeedsTutorialPlayer(mode)) return;
            engine::GameObject* const player = world.CreateGameObject("TutorialPlayer");
            world.DontDestroyOnLoad(*player);
            player->AddComponent<demo::TutorialPlayer>();
        };
    };
    // The main menu's way into the minigame.
    Zorvik::MiniGame::MiniGameEntryPoint minigame;
    // The local player a race session sends: the inventory's selection and race pickups.
    InventoryLocalPlayerData localPlayer;
    if (windowBackend) {
        const auto entry = windowBackend->world().services().Install<MiniGameEntry>(minigame);
        const auto local = windowBackend->world().services().Install<ILocalPlayerData>(localPlayer);
        windowBackend->SetScreenshotPath(screenshot);
        StartInFirstScene(windowBackend->world(), startScene, onMain(windowBackend->world(), false));
        return windowBackend->Run(framesOption->count() > 0 ? frames : 0);
    }
    if (!screenshot.empty()) engine::Log::Warning("No window: nothing is drawn, so no screenshot is written");
    engine::HeadlessBackend backend(seed);
    const auto entry = backend.world().services().Install<MiniGameEntry>(minigame);
    const auto local = backend.world().services().Install<ILocalPlayerData>(localPlayer);
    const ModeRunRecorder recorder;
    StartInFirstScene(backend.world(), startScene, onMain(backend.world(), true));
    const int exitCode = backend.Run(frames);
    const std::string summary = mode.empty() ? RunSummary(backend.world(), seed) : recorder.Summary(backend.world(), mode, seed);
    std::printf("%s\n", summary.c_str());
    return exitCode;
}
