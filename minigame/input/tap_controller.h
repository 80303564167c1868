#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "minigame/state/game_state.h"
#include "services/util/callback_event.h"

namespace engine {
class Camera;
}

namespace Zorvik::MiniGame {

// Two world-space turn buttons: a touch beginning on one raises TurnLeft or TurnRight once.
class TapController : public engine::Component {
    ENGINE_COMPONENT_NAMED(TapController, "Zorvik.MiniGame.TapController")
public:
    static void Describe(engine::TypeBuilder<TapController>& type);
    static CallbackEvent<Direction>& ButtonDown();

    // "TurnRightButton" or "TurnLeftButton"; the point is not used.
    void ButtonAction(const std::string& buttonName, glm::vec2 point);
    void SetGUICamera(engine::Camera* camera) { GUICamera = camera; }

    void Update() override;

private:
    engine::Ref<engine::Camera> GUICamera;
};

}  // namespace Zorvik::MiniGame
