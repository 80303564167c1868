#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace Zorvik::MiniGame {

// Keeps the four character-part databases loaded while the minigame is open: loads their parts
// when created and unloads them once the scene "Home" has loaded, then destroys its object.
// First wins; a later one destroys its own object.
class LoaderManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(LoaderManager, "Zorvik.MiniGame.LoaderManager")
public:
    static LoaderManager* Instance();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const engine::Scene& scene);

    int m_sceneWatch = 0;
};

}  // namespace Zorvik::MiniGame
