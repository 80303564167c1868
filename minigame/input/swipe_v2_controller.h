#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

class Game;

// Swipes of the first touch by angle sector, sent to the rules' TrySwipe: a turn as soon as the
// finger has moved far enough, and a second one measured from where the first was taken.
class SwipeV2Controller : public engine::Component {
    ENGINE_COMPONENT_NAMED(SwipeV2Controller, "Zorvik.MiniGame.SwipeV2Controller")
public:
    static void Describe(engine::TypeBuilder<SwipeV2Controller>& type);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Game* game();
    // Ends the gesture on release: the swipe's direction, or None when it was too short.
    void Release(glm::vec2 position);
    void Track(glm::vec2 position);

    float deltaAngle = 25.0f;
    float minSwipeMagnitude = 0.2f;
    bool _double = true;
    glm::vec2 swipeStartPosition{0.0f};
    bool swipeStarted = false;
    bool swipeEnd = false;
    bool _swipedOnce = false;
    engine::Ref<Game> _game;
};

}  // namespace Zorvik::MiniGame
