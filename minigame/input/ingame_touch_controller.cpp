/*
 * Raises a board point for a new touch, using two raycasts in a row. The HUD camera must first hit
 * the touch collider; only then does the main camera cast the same screen point onto this object's
 * own layer. Each failed step ends the frame's work without an event.
 */
#include "minigame/input/ingame_touch_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "minigame/input/input_events.h"
#include "minigame/minigame_texts.h"
#include "minigame/input/touch_hit.h"

namespace Zorvik::MiniGame {

namespace {
// Bit 5 alone, value 32, so the HUD cast meets only layer 5.
constexpr int kUILayerMask = 1 << 5;
}  // namespace

CallbackEvent<engine::Vector3>& IngameTouchController::OnInGameTouch() { return InputEventsRecord::Current().inGameTouch; }

void IngameTouchController::OnEnable() {
    // A camera found earlier is kept across disabling and enabling.
    if (_GUICamera) return;
    engine::GameObject* const camera = gameObject().world().Find(MiniGameTexts::kGUICameraName);
    _GUICamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

engine::Camera* IngameTouchController::mainCamera() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    return _mainCamera.Get();
}

void IngameTouchController::Update() {
    const engine::Input& input = engine::Input::Current();
    if (OnInGameTouch().empty() || input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::RaycastHit hit;
    if (!HitFromCamera(_GUICamera.Get(), touch.position, kGUIDistance, kUILayerMask, hit)) return;
    if (HitName(hit) != MiniGameTexts::kTouchColliderName) return;
    // The hit is reused, so the point raised below is the board's, not the HUD collider's.
    if (!HitFromCamera(mainCamera(), touch.position, kBoardDistance, OwnLayerMask(*this), hit)) return;
    OnInGameTouch().Raise(hit.point);
}

}  // namespace Zorvik::MiniGame
