/*
 * Follows the first touch from Began to release and raises swipes or a tap from it. Update opens a
 * gesture with Begin, passes each held frame to Hold and closes it when the finger lifts. Hold
 * runs the clocks and calls TrySend, which checks distance, angle and Refused before raising
 * Swipe. The two sent flags carry the gesture's history: they limit it to one swipe per axis and
 * decide which time limit applies.
 */
#include "minigame/input/swipe_touch_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "minigame/board/game_matrix.h"
#include "minigame/input/input_events.h"
#include "minigame/input/swipe_sector.h"
#include "minigame/input/touch_hit.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kTapDistance = 200.0f;
}  // namespace

void SwipeTouchController::Describe(engine::TypeBuilder<SwipeTouchController>& type) {
    type.Field("maxSwipeTime", &SwipeTouchController::maxSwipeTime)
        .Field("deltaAngle", &SwipeTouchController::deltaAngle)
        .Field("doubleSwipeTime", &SwipeTouchController::doubleSwipeTime)
        .Field("minSwipeMagnitude", &SwipeTouchController::minSwipeMagnitude)
        .Field("minDoubleSwipeAngleDifference", &SwipeTouchController::minDoubleSwipeAngleDifference);
}

CallbackEvent<Direction>& SwipeTouchController::Swipe() { return InputEventsRecord::Current().swipe; }
CallbackEvent<engine::Vector3>& SwipeTouchController::Touch() { return InputEventsRecord::Current().touch; }

void SwipeTouchController::OnEnable() {
    _game = gameObject().world().FindObjectOfType<Game>();
    mainCamera = engine::Camera::main();
}

void SwipeTouchController::OnDisable() {
    _game = nullptr;
    mainCamera = nullptr;
}

void SwipeTouchController::Update() {
    const engine::Input& input = engine::Input::Current();
    if (Swipe().empty() || Touch().empty() || input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    // Began counts only with no gesture open; the release branch below clears swipeStarted so that
    // the next touch can start.
    if (!swipeStarted && touch.phase == engine::TouchPhase::Began) {
        Begin(touch.position);
        return;
    }
    const bool fingerDown = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    if (!fingerDown || swipeEnd) {
        if (swipeStarted || touchStarted) {
            // A gesture that sent a swipe on either axis is not also a tap.
            if (!sentVertical && !sentHorizontal) ReportTap(touch.position);
        }
        swipeEnd = true;
        swipeStarted = touchStarted = false;
        return;
    }
    Hold(touch.position);
}

void SwipeTouchController::Begin(const glm::vec2 position) {
    swipeStartPosition = position;
    sentVertical = sentHorizontal = false;
    swipeEnd = false;
    swipeStarted = touchStarted = true;
    elapsedTime = doubleSwipeElapsedTime = 0.0f;
}

void SwipeTouchController::Hold(const glm::vec2 position) {
    elapsedTime += engine::Time::deltaTime();
    if (sentVertical || sentHorizontal) {
        // Once one swipe is sent, this separate clock limits the wait for the second, 0.75 seconds
        // by default; maxSwipeTime then no longer matters.
        if (doubleSwipeElapsedTime >= doubleSwipeTime) return;
        doubleSwipeElapsedTime += engine::Time::deltaTime();
    } else if (elapsedTime >= maxSwipeTime) {
        swipeEnd = true;
        ReportTap(position);
    }
    TrySend(position);
}

void SwipeTouchController::TrySend(const glm::vec2 position) {
    if (SwipeCentimetres(swipeStartPosition, position, engine::Input::Current().dpi()) <= minSwipeMagnitude) return;
    const float angle = SwipeAngle(position - swipeStartPosition);
    const Direction direction = SwipeSector(angle, deltaAngle);
    if (direction == Direction::None) return;
    // Asks the second swipe to turn clearly away from the first: with the default 18, a first
    // angle of 60 and a second of 70 differ by 10 and are ignored, though they lie in different
    // sectors at deltaAngle 25.
    if ((sentVertical || sentHorizontal) && std::abs(angle - lastAngle) < minDoubleSwipeAngleDifference) return;
    if (Refused(direction)) return;
    lastAngle = angle;
    Swipe().Raise(direction);
    // The second swipe is measured from here, so it must cover the minimum distance anew.
    swipeStartPosition = position;
    const bool vertical = IsVertical(direction);
    const bool otherSent = vertical ? sentHorizontal : sentVertical;
    (vertical ? sentVertical : sentHorizontal) = true;
    // Both axes are used up, so the rest of the touch is ignored.
    if (otherSent) swipeEnd = true;
}

// Refuses a second swipe on the same axis, and a first swipe in the direction already taken. After
// a swipe on the other axis the current direction no longer counts: while heading Up, Right then
// Up is accepted.
bool SwipeTouchController::Refused(const Direction direction) const {
    const Direction current = _game ? _game->currentDirection() : Direction::None;
    if (IsVertical(direction)) return sentVertical || (current == direction && !sentHorizontal);
    return sentHorizontal || (current == direction && !sentVertical);
}

void SwipeTouchController::ReportTap(const glm::vec2 position) {
    engine::RaycastHit hit;
    if (HitFromCamera(mainCamera.Get(), position, kTapDistance, OwnLayerMask(*this), hit)) Touch().Raise(hit.point);
}

}  // namespace Zorvik::MiniGame
