#include "start_up.h"

#include <utility>

#include "services/launcher/launcher_texts.h"

void StartInFirstScene(engine::World& world, std::string modeScene) {
    world.AddSceneLoadedHandler([&world, modeScene = std::move(modeScene)](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == LauncherTexts::kMainScene) world.LoadScene(modeScene);
    });
    world.LoadScene(kFirstScene);
}
