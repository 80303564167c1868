#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "minigame/state/game_state.h"
#include "services/util/callback_event.h"

namespace engine {
class Camera;
}

namespace Zorvik::MiniGame {

class Game;

// Timed swipes of the first touch: up to one vertical and one horizontal swipe per touch
// (event Swipe), and a short touch reported as a tap on the board (event Touch). Runs only
// while both events have listeners.
class SwipeTouchController : public engine::Component {
    ENGINE_COMPONENT_NAMED(SwipeTouchController, "Zorvik.MiniGame.SwipeTouchController")
public:
    static void Describe(engine::TypeBuilder<SwipeTouchController>& type);
    static CallbackEvent<Direction>& Swipe();
    static CallbackEvent<engine::Vector3>& Touch();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin(glm::vec2 position);
    void Hold(glm::vec2 position);
    void TrySend(glm::vec2 position);
    bool Refused(Direction direction) const;
    void ReportTap(glm::vec2 position);

    float maxSwipeTime = 0.3f;
    float deltaAngle = 25.0f;
    float doubleSwipeTime = 0.75f;
    float minSwipeMagnitude = 0.15f;
    float minDoubleSwipeAngleDifference = 18.0f;
    glm::vec2 swipeStartPosition{0.0f};
    bool swipeStarted = false;
    bool touchStarted = false;
    bool swipeEnd = false;
    bool sentVertical = false;
    bool sentHorizontal = false;
    float elapsedTime = 0.0f;
    float doubleSwipeElapsedTime = 0.0f;
    float lastAngle = 0.0f;
    engine::Ref<Game> _game;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Zorvik::MiniGame
