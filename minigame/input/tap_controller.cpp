/*
 * Casts a new touch from the assigned camera onto this object's own layer and raises a turn event
 * chosen by the name of the object hit. Without listeners, a camera or a hit, nothing is raised.
 */
#include "minigame/input/tap_controller.h"

#include "engine/core/ref_codec.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "minigame/input/input_events.h"
#include "minigame/input/touch_hit.h"

namespace Zorvik::MiniGame {

void TapController::Describe(engine::TypeBuilder<TapController>& type) { type.Field("GUICamera", &TapController::GUICamera); }

CallbackEvent<Direction>& TapController::ButtonDown() { return InputEventsRecord::Current().tapButtonDown; }

void TapController::Update() {
    if (ButtonDown().empty()) return;
    const engine::Input& input = engine::Input::Current();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    // Only the first frame of a touch passes, so holding a button does not repeat the turn.
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::RaycastHit hit;
    if (!HitFromCamera(GUICamera.Get(), touch.position, engine::Physics::kInfinity, OwnLayerMask(*this), hit)) return;
    ButtonAction(HitName(hit), touch.position);
}

void TapController::ButtonAction(const std::string& buttonName, glm::vec2 /*point*/) {
    // The match is on the exact object name; renaming a button object silently disables it, since
    // other names are ignored.
    if (buttonName == "TurnRightButton") {
        ButtonDown().Raise(Direction::TurnRight);
    } else if (buttonName == "TurnLeftButton") {
        ButtonDown().Raise(Direction::TurnLeft);
    }
}

}  // namespace Zorvik::MiniGame
