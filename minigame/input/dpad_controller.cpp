/*
 * Turns key presses and named button calls into directions and hands them to the rules. Both
 * routes end in ActionMove(Direction), which drops a direction whose switch is off before Game is
 * looked up. The switches sit in the current world's InputEventsRecord, so the static setters act
 * on every instance in that world. The picture methods are separate from movement: Update and
 * ActionMove leave the pictures alone, and a caller has to switch them.
 */
#include "minigame/input/dpad_controller.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "minigame/input/input_events.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

namespace {
InputEventsRecord& Record() { return InputEventsRecord::Current(); }

// A reference that holds no object is skipped, so a layout may leave some pictures unassigned.
void Show(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DPADController::Describe(engine::TypeBuilder<DPADController>& type) {
    // ActionMove is overloaded, so the cast is needed to select the text version for registration
    // by name.
    type.Field("m_inactiveGo", &DPADController::m_inactiveGo)
        .Field("m_rightGo", &DPADController::m_rightGo)
        .Field("m_leftGo", &DPADController::m_leftGo)
        .Field("m_upGo", &DPADController::m_upGo)
        .Field("m_downGo", &DPADController::m_downGo)
        .Method("ActionMove", static_cast<void (DPADController::*)(const std::string&)>(&DPADController::ActionMove))
        .Method("ResetButtonGraphic", &DPADController::ResetButtonGraphic)
        .Method("HideButtonGraphics", &DPADController::HideButtonGraphics);
}

bool DPADController::rightEnabled() { return Record().rightEnabled; }
bool DPADController::leftEnabled() { return Record().leftEnabled; }
bool DPADController::upEnabled() { return Record().upEnabled; }
bool DPADController::downEnabled() { return Record().downEnabled; }
void DPADController::SetRightEnabled(const bool value) { Record().rightEnabled = value; }
void DPADController::SetLeftEnabled(const bool value) { Record().leftEnabled = value; }
void DPADController::SetUpEnabled(const bool value) { Record().upEnabled = value; }
void DPADController::SetDownEnabled(const bool value) { Record().downEnabled = value; }
void DPADController::SetInputEnabled(const bool value) { SetEnabled(value, value, value, value); }

// The order here is left, right, up, down. All four are plain bools, so swapped arguments still
// compile and silently block the wrong direction.
void DPADController::SetEnabled(const bool left, const bool right, const bool up, const bool down) {
    InputEventsRecord& record = Record();
    record.leftEnabled = left;
    record.rightEnabled = right;
    record.upEnabled = up;
    record.downEnabled = down;
}

CallbackEvent<Direction>& DPADController::ButtonDown() { return Record().dpadButtonDown; }

// Searches the world only while the cached reference is empty, and so can return null when no Game
// exists yet; callers must test the result.
Game* DPADController::game() {
    if (!m_game) m_game = gameObject().world().FindObjectOfType<Game>();
    return m_game.Get();
}

void DPADController::ActionMove(const std::string& direction) {
    static constexpr std::array<std::pair<std::string_view, Direction>, 4> kNames{{
        {"Left", Direction::Left}, {"Right", Direction::Right}, {"Up", Direction::Up}, {"Down", Direction::Down}}};
    // The names are distinct, so at most one matches even without a break. The comparison is
    // exact, including case.
    for (const auto& [name, value] : kNames) {
        if (name == direction) ActionMove(value);
    }
}

void DPADController::ActionMove(const Direction direction) {
    const InputEventsRecord& record = Record();
    // A direction outside these four, such as None or TurnLeft, matches no switch and is dropped.
    const bool enabled = (direction == Direction::Down && record.downEnabled) ||
                         (direction == Direction::Up && record.upEnabled) ||
                         (direction == Direction::Left && record.leftEnabled) ||
                         (direction == Direction::Right && record.rightEnabled);
    if (!enabled) return;
    if (Game* const rules = game()) rules->TrySwipe(direction);
}

void DPADController::ResetButtonGraphic() {
    Show(m_inactiveGo, true);
    for (const auto* pressed : {&m_rightGo, &m_leftGo, &m_upGo, &m_downGo}) Show(*pressed, false);
}

void DPADController::HideButtonGraphics() {
    for (const auto* graphic : {&m_inactiveGo, &m_rightGo, &m_leftGo, &m_upGo, &m_downGo}) Show(*graphic, false);
}

void DPADController::Update() {
    // The table order is the priority for keys pressed in the same frame: with W and D together,
    // only Up is tried.
    static constexpr std::array<std::pair<engine::KeyCode, Direction>, 4> kKeys{{{engine::KeyCode::W, Direction::Up},
                                                                                  {engine::KeyCode::S, Direction::Down},
                                                                                  {engine::KeyCode::D, Direction::Right},
                                                                                  {engine::KeyCode::A, Direction::Left}}};
    const engine::Input& input = engine::Input::Current();
    for (const auto& [key, direction] : kKeys) {
        if (!input.GetKeyDown(key)) continue;
        ActionMove(direction);
        // Leaves after the first pressed key even when its switch is off, so at most one direction
        // is tried per frame.
        return;
    }
}

}  // namespace Zorvik::MiniGame
