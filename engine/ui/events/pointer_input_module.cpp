/*
 * Keeps one record per pointer id and runs the hover and drag steps on it. A frame starts with
 * GetTouchPointerEventData or GetMousePointerEventData, which refresh the record and its raycast;
 * ProcessMove and ProcessDrag then act on those values. Records live in m_pointerData until
 * RemovePointerData or ClearSelection drops them, and the click history of a removed pointer waits
 * in m_pressHistory for the same id to return. The refresh and drag steps use the event system
 * without a null check, so callers must make sure there is one.
 */
#include "engine/ui/events/pointer_input_module.h"

#include "engine/input/input.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

// The map keeps ownership; `data` is a borrowed pointer that lasts until the record is removed.
// False means either an existing record or, with `create` off, a null one.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    const auto found = m_pointerData.find(id);
    if (found != m_pointerData.end()) {
        data = found->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(eventSystem());
    made->pointerId = id;
    if (const auto history = m_pressHistory.find(id); history != m_pressHistory.end()) {
        made->SetLastPress(history->second.lastPress.Get());
        made->clickTime = history->second.clickTime;
        made->clickCount = history->second.clickCount;
    }
    data = made.get();
    m_pointerData.emplace(id, std::move(made));
    return true;
}

// The erase destroys `data` itself, so the history is copied first and the caller must not use the
// reference afterwards.
void PointerInputModule::RemovePointerData(const PointerEventData& data) {
    m_pressHistory[data.pointerId] = {data.lastPress(), data.clickTime, data.clickCount};
    m_pointerData.erase(data.pointerId);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    const auto found = m_pointerData.find(id);
    return found == m_pointerData.end() ? nullptr : found->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = GetLastPointerEventData(pointerId);
    return pointer && pointer->pointerEnter;
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    PointerEventData* pointer = nullptr;
    const bool created = GetPointerData(touch.fingerId, pointer, true);
    pointer->Reset();
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) pointer->position = touch.position;
    // Measured before the stored position is overwritten: from (10, 10) to (14, 13) gives (4, 3).
    // A press starts with no movement, so it cannot begin a drag in the same frame.
    pointer->delta = pressed ? glm::vec2(0.0f) : touch.position - pointer->position;
    pointer->position = touch.position;
    pointer->button = InputButton::Left;
    // With nothing under a cancelled touch, the release that follows still sends pointer-up but
    // finds no target for a click or a drop.
    if (touch.phase == TouchPhase::Canceled) {
        pointer->pointerCurrentRaycast.Clear();
    } else {
        eventSystem()->RaycastAll(*pointer, m_raycastResultCache);
        pointer->pointerCurrentRaycast = FindFirstRaycast(m_raycastResultCache);
        m_raycastResultCache.clear();
    }
    return *pointer;
}

FramePressState PointerInputModule::StateForMouseButton(const Input& input, int button) {
    const bool pressed = input.GetMouseButtonDown(button);
    const bool released = input.GetMouseButtonUp(button);
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Only the left button's record is measured and raycast; the other two copy from it. The returned
// array is a member that the next call overwrites, and it borrows the records from m_pointerData.
const PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    const Input& in = input();
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    // Without this the first frame would report a jump from (0, 0) to the mouse as movement.
    if (created) left->position = in.mousePosition();
    left->delta = in.mousePosition() - left->position;
    left->position = in.mousePosition();
    left->scrollDelta = in.mouseScrollDelta();
    left->button = InputButton::Left;
    eventSystem()->RaycastAll(*left, m_raycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_raycastResultCache);
    m_raycastResultCache.clear();

    const int ids[] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int button = 0; button < 3; ++button) {
        PointerEventData* data = left;
        if (button > 0) {
            GetPointerData(ids[button], data, true);
            data->Reset();
            data->position = left->position;
            data->delta = left->delta;
            data->scrollDelta = left->scrollDelta;
            data->pointerCurrentRaycast = left->pointerCurrentRaycast;
            data->pointerEnter = left->pointerEnter;
            // Relies on InputButton numbering left, right and middle 0, 1 and 2, the same order as
            // `ids`.
            data->button = static_cast<InputButton>(button);
        }
        m_mouseState[static_cast<std::size_t>(button)] = {StateForMouseButton(in, button), data};
    }
    return m_mouseState;
}

bool PointerInputModule::ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 currentPosition, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const glm::vec2 moved = pressPosition - currentPosition;
    // Compares squares to avoid a root, and reaching the threshold is enough: a move of (6, 8)
    // against 10 gives 100 >= 100 and starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointer) {
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointer) {
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag) return;
    if (!pointer.dragging &&
        ShouldStartDrag(pointer.pressPosition, pointer.position, static_cast<float>(eventSystem()->pixelDragThreshold),
                        pointer.useDragThreshold)) {
        // The handler runs before the flag is set, so it still sees `dragging` as false.
        ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // When press and drag object are the same, the press is kept and a release over it can still
    // click. Otherwise the press is null after the first pass, and repeating this block on later
    // frames sends nothing.
    if (pointer.pointerPress() != pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute(pointer.pointerPress(), pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
    // The exit events need the records and their hover state, so they go out before the maps are
    // emptied.
    for (auto& [id, pointer] : m_pointerData) HandlePointerExitAndEnter(*pointer, nullptr);
    m_pointerData.clear();
    m_pressHistory.clear();
    if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr, &GetBaseEventData());
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData) {
    EventSystem* system = eventSystem();
    if (!system) return;
    // Compares the nearest select handler, not the raw hit: pressing a label inside the selected
    // button resolves to the button and keeps the selection. A new object is not selected here;
    // that is left to others.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectable != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &eventData);
}

}  // namespace engine::ui
