/*
 * Loads the first scene after hooking up what must happen once the main scene arrives.
 */
#include "start_up.h"

#include <utility>

#include "services/launcher/launcher_texts.h"

void StartInFirstScene(engine::World& world, std::optional<std::string> startScene, std::function<void()> onMain) {
    if (startScene || onMain) {
        world.AddSceneLoadedHandler([&world, startScene = std::move(startScene), onMain = std::move(onMain)](
                                        engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != LauncherTexts::kMainScene) return;
            // Runs first, so the state it prepares is in place when the start scene loads.
            if (onMain) onMain();
            if (startScene) world.LoadScene(*startScene);
        });
    }
    world.LoadScene(kFirstScene);
}
