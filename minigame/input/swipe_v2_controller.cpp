/*
 * Sends swipes of the first touch straight to Game, without time limits. Update opens the gesture,
 * calls Track while the finger is down and Release when it lifts. swipeStarted marks an open
 * gesture and swipeEnd a finished one, which ignores the finger until the next Began.
 */
#include "minigame/input/swipe_v2_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "minigame/input/swipe_sector.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

void SwipeV2Controller::Describe(engine::TypeBuilder<SwipeV2Controller>& type) {
    type.Field("deltaAngle", &SwipeV2Controller::deltaAngle)
        .Field("minSwipeMagnitude", &SwipeV2Controller::minSwipeMagnitude)
        .Field("_double", &SwipeV2Controller::_double);
}

Game* SwipeV2Controller::game() {
    if (!_game) _game = gameObject().world().FindObjectOfType<Game>();
    return _game.Get();
}

void SwipeV2Controller::OnEnable() {
    swipeStarted = false;
    _swipedOnce = false;
}

void SwipeV2Controller::OnDisable() { _game = nullptr; }

void SwipeV2Controller::Update() {
    const engine::Input& input = engine::Input::Current();
    // Release and Track use _game without a test of their own and rely on this check having filled
    // it.
    if (!game() || input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (!swipeStarted && touch.phase == engine::TouchPhase::Began) {
        swipeStartPosition = touch.position;
        swipeStarted = true;
        swipeEnd = false;
        _swipedOnce = false;
        return;
    }
    const bool fingerDown = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    if (!fingerDown || swipeEnd) {
        Release(touch.position);
        return;
    }
    Track(touch.position);
}

void SwipeV2Controller::Release(const glm::vec2 position) {
    // A gesture already finished by Track sends nothing more on release.
    if (!swipeStarted || swipeEnd) return;
    const float dpi = engine::Input::Current().dpi();
    const bool far = SwipeCentimetres(swipeStartPosition, position, dpi) > minSwipeMagnitude;
    // A short touch still calls TrySwipe, with None, so the rules see it too.
    _game->TrySwipe(far ? SwipeSector(SwipeAngle(position - swipeStartPosition), deltaAngle) : Direction::None);
    swipeStarted = false;
    swipeEnd = true;
}

void SwipeV2Controller::Track(const glm::vec2 position) {
    if (!swipeStarted) return;
    const float dpi = engine::Input::Current().dpi();
    if (SwipeCentimetres(swipeStartPosition, position, dpi) <= minSwipeMagnitude) return;
    const Direction direction = SwipeSector(SwipeAngle(position - swipeStartPosition), deltaAngle);
    // A refused turn leaves the start point and flags as they are, so the next held frame tries
    // again from the same start.
    if (direction == Direction::None || !_game->TrySwipe(direction)) return;
    // With _double on, the first accepted turn moves the start and keeps the gesture open; the
    // second falls through and closes it. With it off, the first one closes it.
    if (_double) {
        swipeStartPosition = position;
        if (!_swipedOnce) {
            _swipedOnce = true;
            return;
        }
    }
    swipeStarted = false;
    swipeEnd = true;
}

}  // namespace Zorvik::MiniGame
