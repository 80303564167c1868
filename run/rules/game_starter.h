#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {

// Starts a run when the game scene starts: initialises the rules of its own object, then
// broadcasts GameStart and InGame.
class GameStarter : public engine::Component {
    ENGINE_COMPONENT_NAMED(GameStarter, "ZK.GameStarter")
public:
    static void Describe(engine::TypeBuilder<GameStarter>&) {}

    void Start() override;
};

}  // namespace ZK
