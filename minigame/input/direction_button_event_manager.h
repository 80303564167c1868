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

// Four world-space direction buttons: a finger held on one raises its direction every frame
// and shows its arrow picture; no finger shows the idle picture.
class DirectionButtonEventManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(DirectionButtonEventManager, "Zorvik.MiniGame.DirectionButtonEventManager")
public:
    static void Describe(engine::TypeBuilder<DirectionButtonEventManager>& type);
    static CallbackEvent<Direction>& ButtonDown();

    // "UpButton", "DownButton", "LeftButton" or "RightButton"; the point is not used.
    void ButtonAction(const std::string& buttonName, glm::vec2 point);
    void SetGUICamera(engine::Camera* camera) { GUICamera = camera; }

    void Update() override;

private:
    void ShowIdle();
    void ShowArrow(engine::GameObject* shown, engine::GameObject* hidden, bool turned);

    engine::Ref<engine::Camera> GUICamera;
    engine::Ref<engine::GameObject> _inactiveSprite;
    engine::Ref<engine::GameObject> _horizontalSprite;
    engine::Ref<engine::GameObject> _verticalSprite;
};

}  // namespace Zorvik::MiniGame
