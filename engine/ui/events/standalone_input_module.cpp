/*
 * Feeds keyboard, gamepad-style axes, touches and the mouse into UI events. UpdateModule records
 * the mouse position that ShouldActivateModule compares; Process first serves the selected object,
 * then the pointers. Touch and mouse share Press and Release, which set up and tear down the click
 * and drag state that ProcessDrag works on in between. Press, release, move and drag must stay in
 * that order within a frame, as each step reads what the one before left in the pointer's record.
 */
#include "engine/ui/events/standalone_input_module.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

namespace {
// Longest gap between presses on one object that still raises the click count; exactly this value
// no longer counts.
constexpr float kDoubleClickTime = 0.3f;
constexpr float kMoveDeadZone = 0.6f;
}  // namespace

void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type) {
    type.Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay)
        .Field("forceModuleActive", &StandaloneInputModule::forceModuleActive);
}

bool StandaloneInputModule::IsModuleSupported() const {
    return forceModuleActive || input().mousePresent() || input().touchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const Input& in = input();
    // Compares the two latest samples, so UpdateModule has to run before this for a mouse move to
    // be noticed.
    const glm::vec2 mouseMove = m_mousePosition - m_lastMousePosition;
    return forceModuleActive || in.GetButtonDown(submitButton) || in.GetButtonDown(cancelButton) ||
           in.GetAxisRaw(horizontalAxis) != 0.0f || in.GetAxisRaw(verticalAxis) != 0.0f ||
           mouseMove.x * mouseMove.x + mouseMove.y * mouseMove.y > 0.0f || in.GetMouseButtonDown(0) || in.touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    // Both samples start equal, so the distance the mouse covered while the module was inactive
    // does not count as movement.
    m_mousePosition = m_lastMousePosition = input().mousePosition();
    EventSystem* system = eventSystem();
    if (!system) return;
    GameObject* selection = system->currentSelectedGameObject();
    if (!selection) selection = system->firstSelectedGameObject.Get();
    system->SetSelectedGameObject(selection, &GetBaseEventData());
}

// Also drops the pointer records and click history, so no press or drag carries over to the next
// activation.
void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::UpdateModule() {
    m_lastMousePosition = m_mousePosition;
    m_mousePosition = input().mousePosition();
}

void StandaloneInputModule::Process() {
    // The helpers below use the event system unchecked and rely on this test.
    if (!eventSystem()) return;
    // Each step runs only if the earlier ones left the event unused: a text field that uses the
    // update event, for instance, keeps the same key from also moving the selection or submitting.
    bool used = SendUpdateEventToSelectedObject();
    if (eventSystem()->sendNavigationEvents) {
        if (!used) used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
    // Any touch in the list, even one that ProcessTouchEvents skips, keeps the mouse from being
    // processed in that frame.
    if (!ProcessTouchEvents() && input().mousePresent()) ProcessMouseEvent();
}

// ---- Selected object ------------------------------------------------------------------------

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    GameObject* selected = eventSystem()->currentSelectedGameObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    GameObject* selected = eventSystem()->currentSelectedGameObject();
    if (!selected) return false;
    // Submit and cancel share this event data, and both are sent when both buttons go down in one
    // frame; either handler can mark it used.
    BaseEventData& data = GetBaseEventData();
    if (input().GetButtonDown(submitButton)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
    if (input().GetButtonDown(cancelButton)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.used();
}

glm::vec2 StandaloneInputModule::GetRawMoveVector() const {
    const Input& in = input();
    glm::vec2 move(in.GetAxisRaw(horizontalAxis), in.GetAxisRaw(verticalAxis));
    // On the frame of the press a partial axis value counts as full: 0.2 becomes 1, so it clears
    // the move dead zone at once.
    if (in.GetButtonDown(horizontalAxis) && move.x != 0.0f) move.x = move.x < 0.0f ? -1.0f : 1.0f;
    if (in.GetButtonDown(verticalAxis) && move.y != 0.0f) move.y = move.y < 0.0f ? -1.0f : 1.0f;
    return move;
}

// A fresh press moves at once, a held direction repeats on a timer. With repeatDelay 0.5 and
// inputActionsPerSecond 10, holding from time 0 moves at 0, just after 0.5, and then about every
// 0.1.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float now = Time::unscaledTime();
    const glm::vec2 move = GetRawMoveVector();
    // Letting go resets the count, so the next press in the same direction gets the long first
    // delay again.
    if (move == glm::vec2(0.0f)) {
        m_consecutiveMoveCount = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees apart: after (1, 0), (1, 1) gives 1 and
    // continues the run, while (0, 1) gives 0 and starts a new one.
    const bool sameDirection = move.x * m_lastMoveVector.x + move.y * m_lastMoveVector.y > 0.0f;
    const bool pressedNow = input().GetButtonDown(horizontalAxis) || input().GetButtonDown(verticalAxis);
    if (!pressedNow) {
        // The first repeat of a held direction waits repeatDelay, the later ones the repeat rate.
        const float wait = (sameDirection && m_consecutiveMoveCount == 1) ? repeatDelay : 1.0f / inputActionsPerSecond;
        if (now <= m_prevActionTime + wait) return false;
    }
    AxisEventData& data = GetAxisEventData(move.x, move.y, kMoveDeadZone);
    if (data.moveDir == MoveDirection::None) {
        m_consecutiveMoveCount = 0;
        return data.used();
    }
    // With nothing selected no handler is called, yet the count and time below still advance.
    ExecuteEvents::Execute(eventSystem()->currentSelectedGameObject(), data, &IMoveHandler::OnMove);
    // Resetting before the increment makes the first move in a new direction number 1, the value
    // the repeat delay looks for.
    if (!sameDirection) m_consecutiveMoveCount = 0;
    ++m_consecutiveMoveCount;
    m_prevActionTime = now;
    m_lastMoveVector = move;
    return data.used();
}

// ---- Pointers -------------------------------------------------------------------------------

bool StandaloneInputModule::ProcessTouchEvents() {
    const auto touches = input().touches();
    for (const Touch& touch : touches) {
        if (touch.type != TouchType::Indirect) ProcessTouch(touch);
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
    bool pressed = false;
    bool released = false;
    PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(pointer, pressed, released);
    // The release has already ended hover and drag, and removal destroys the record behind
    // `pointer`, so nothing may use it after this.
    if (released) {
        RemovePointerData(pointer);
    } else {
        ProcessMove(pointer);
        ProcessDrag(pointer);
    }
}

// Starts a press from a clean state. The selection is settled before the down handlers run, so one
// that selects its own object is not undone by DeselectIfSelectionChanged.
void StandaloneInputModule::Press(PointerEventData& pointer, GameObject* currentOverGo) {
    pointer.eligibleForClick = true;
    pointer.delta = glm::vec2(0.0f);
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, pointer);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, pointer, &IPointerDownHandler::OnPointerDown);
    // An object with only a click handler still becomes the press object, which Release needs in
    // order to click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    const float now = Time::unscaledTime();
    // Has to run before SetPointerPress, which overwrites lastPress. Clicks on one object pressed
    // at 1.0, 1.2 and 1.4 count 1, 2 and 3; one at 1.8 starts again at 1.
    if (pressed && pressed == pointer.lastPress() && now - pointer.clickTime < kDoubleClickTime) {
        ++pointer.clickCount;
    } else {
        pointer.clickCount = 1;
    }
    pointer.clickTime = now;
    pointer.SetPointerPress(pressed);
    pointer.rawPointerPress = currentOverGo;

    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    // Sent on the press, before any movement. Since useDragThreshold was reset above, a handler
    // that turns it off here keeps that choice until the next press.
    ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// The order is pointer-up, then click or drop, then end of drag. The drop target and the end-drag
// handler both still see `dragging` set, because it is cleared last.
void StandaloneInputModule::Release(PointerEventData& pointer, GameObject* currentOverGo) {
    ExecuteEvents::Execute(pointer.pointerPress(), pointer, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // A click needs the nearest click handler under the pointer to be the press object itself;
    // ProcessDrag rules it out by clearing both the press and eligibleForClick.
    if (pointer.pointerPress() && pointer.pointerPress() == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute(pointer.pointerPress(), pointer, &IPointerClickHandler::OnPointerClick);
    } else if (pointer.pointerDrag && pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointer, &IDropHandler::OnDrop);
    }
    pointer.eligibleForClick = false;
    // Moves the object into lastPress, where the next Press looks for a repeated click.
    pointer.SetPointerPress(nullptr);
    pointer.rawPointerPress = nullptr;
    if (pointer.pointerDrag && pointer.dragging) {
        ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
    }
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointer, bool pressed, bool released) {
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        // A finger has no hover before it lands, so the enter events are sent here, ahead of
        // pointer-down.
        if (pointer.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(pointer, currentOverGo);
        Press(pointer, currentOverGo);
    }
    if (released) {
        Release(pointer, currentOverGo);
        // A lifted finger leaves everything it was over.
        ExecuteEvents::ExecuteHierarchy(pointer.pointerEnter.Get(), pointer, &IPointerExitHandler::OnPointerExit);
        pointer.pointerEnter = nullptr;
    }
}

void StandaloneInputModule::ProcessMouseEvent() {
    const MouseState& mouse = GetMousePointerEventData();
    PointerEventData& left = *mouse[0].buttonData;
    // Handling the button first means a release has already cleared pointerDrag, so ProcessDrag
    // below sends nothing more in that frame.
    ProcessMousePress(mouse[0]);
    ProcessMove(left);
    ProcessDrag(left);
    // The right and middle buttons press and drag on their own records but skip ProcessMove, so
    // regular hover events come from the left record alone.
    for (std::size_t button = 1; button < 3; ++button) {
        ProcessMousePress(mouse[button]);
        ProcessDrag(*mouse[button].buttonData);
    }
    // All three records carry the same scroll delta; reading only the left one sends a single
    // scroll event.
    if (left.IsScrolling()) {
        GameObject* scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(scrollHandler, left, &IScrollHandler::OnScroll);
    }
}

void StandaloneInputModule::ProcessMousePress(const MouseButtonEventData& button) {
    PointerEventData& pointer = *button.buttonData;
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.Get();
    // Both branches run when the button went down and up within one frame, so a quick click is not
    // lost.
    if (button.PressedThisFrame()) Press(pointer, currentOverGo);
    if (button.ReleasedThisFrame()) {
        Release(pointer, currentOverGo);
        // The mouse stays over something: move the hover to what is under it now.
        if (currentOverGo != pointer.pointerEnter.Get()) {
            // Passing null first exits the old objects completely, so parents shared with the new
            // target get an exit and a fresh enter.
            HandlePointerExitAndEnter(pointer, nullptr);
            HandlePointerExitAndEnter(pointer, currentOverGo);
        }
    }
}

}  // namespace engine::ui
