#include "start_up.h"

#include <utility>

#include "services/launcher/launcher_texts.h"

void StartInFirstScene(engine::World& world, std::string modeScene, std::function<void()> prepare) {
    world.AddSceneLoadedHandler([&world, modeScene = std::move(modeScene), prepare = std::move(prepare)](
                                    engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != LauncherTexts::kMainScene) return;
        if (prepare) prepare();
        world.LoadScene(modeScene);
    });
    world.LoadScene(kFirstScene);
}
