#include "start_up.h"

#include <utility>

#include "services/launcher/launcher_texts.h"

void StartInFirstScene(engine::World& world, std::optional<std::string> startScene, std::function<void()> prepare) {
    if (startScene) {
        world.AddSceneLoadedHandler([&world, startScene = std::move(*startScene), prepare = std::move(prepare)](
                                        engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != LauncherTexts::kMainScene) return;
            if (prepare) prepare();
            world.LoadScene(startScene);
        });
    }
    world.LoadScene(kFirstScene);
}
