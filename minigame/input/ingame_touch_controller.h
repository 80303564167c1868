#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "services/util/callback_event.h"

namespace engine {
class Camera;
}

namespace Zorvik::MiniGame {

// Taps on the board: a touch that begins on the HUD's "TouchUICollider" is cast onto the board
// from the main camera, and the board point is raised on OnInGameTouch.
class IngameTouchController : public engine::Component {
    ENGINE_COMPONENT_NAMED(IngameTouchController, "Zorvik.MiniGame.IngameTouchController")
public:
    static constexpr float kGUIDistance = 22.0f;
    static constexpr float kBoardDistance = 200.0f;

    static CallbackEvent<engine::Vector3>& OnInGameTouch();

    void OnEnable() override;
    void Update() override;

private:
    engine::Camera* mainCamera();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _GUICamera;
};

}  // namespace Zorvik::MiniGame
