/*
 * Turns the first touch on an on-screen direction pad into direction events. Update casts a ray
 * from the GUI camera through the touch, and ButtonAction maps the name of the object hit to a
 * direction, shows the matching arrow and raises the event. The event lives in the shared input
 * record, so listeners subscribe there.
 */
#include "minigame/input/direction_button_event_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "minigame/input/input_events.h"
#include "minigame/input/touch_hit.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kTurned = 180.0f;

void SetShown(engine::GameObject* const object, const bool shown) {
    // Sprites that are not assigned are skipped.
    if (object) object->SetActive(shown);
}
}  // namespace

void DirectionButtonEventManager::Describe(engine::TypeBuilder<DirectionButtonEventManager>& type) {
    type.Field("GUICamera", &DirectionButtonEventManager::GUICamera)
        .Field("_inactiveSprite", &DirectionButtonEventManager::_inactiveSprite)
        .Field("_horizontalSprite", &DirectionButtonEventManager::_horizontalSprite)
        .Field("_verticalSprite", &DirectionButtonEventManager::_verticalSprite);
}

CallbackEvent<Direction>& DirectionButtonEventManager::ButtonDown() { return InputEventsRecord::Current().directionButtonDown; }

void DirectionButtonEventManager::Update() {
    // Without listeners the whole update is skipped, so the sprites keep their last state too.
    if (ButtonDown().empty()) return;
    const engine::Input& input = engine::Input::Current();
    if (input.touchCount() == 0) {
        ShowIdle();
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        ShowIdle();
        return;
    }
    engine::RaycastHit hit;
    // A touch that hits nothing leaves the last arrow showing; the pad turns idle when the touch
    // ends.
    if (!HitFromCamera(GUICamera.Get(), touch.position, engine::Physics::kInfinity, OwnLayerMask(*this), hit)) return;
    // The phase is not limited to the start of a touch, so a finger held on a button raises its
    // direction every frame.
    ButtonAction(HitName(hit), touch.position);
}

void DirectionButtonEventManager::ButtonAction(const std::string& buttonName, glm::vec2 /*point*/) {
    Direction direction = Direction::None;
    if (buttonName == "UpButton" || buttonName == "DownButton") {
        direction = buttonName == "UpButton" ? Direction::Up : Direction::Down;
        // One sprite serves both directions of an axis: unturned it stands for Down or Left,
        // turned by 180 degrees for Up or Right.
        ShowArrow(_verticalSprite.Get(), _horizontalSprite.Get(), direction == Direction::Up);
    } else if (buttonName == "LeftButton" || buttonName == "RightButton") {
        direction = buttonName == "LeftButton" ? Direction::Left : Direction::Right;
        ShowArrow(_horizontalSprite.Get(), _verticalSprite.Get(), direction == Direction::Right);
    } else {
        // Other object names leave the sprites alone and raise nothing.
        return;
    }
    ButtonDown().Raise(direction);
}

void DirectionButtonEventManager::ShowIdle() {
    SetShown(_inactiveSprite.Get(), true);
    SetShown(_horizontalSprite.Get(), false);
    SetShown(_verticalSprite.Get(), false);
}

void DirectionButtonEventManager::ShowArrow(engine::GameObject* const shown, engine::GameObject* const hidden,
                                            const bool turned) {
    // The idle and other-axis sprites are hidden first, even when the arrow to show is missing.
    SetShown(_inactiveSprite.Get(), false);
    SetShown(hidden, false);
    if (!shown) return;
    shown->SetActive(true);
    shown->transform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, turned ? kTurned : 0.0f));
}

}  // namespace Zorvik::MiniGame
