#pragma once

#include <array>
#include <map>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/input/touch.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

// The pointer bookkeeping input modules share: one PointerEventData per finger id and per mouse
// button, refreshed each frame with position, movement and the raycast under it, and the move and
// drag steps of the pointer pipeline.
class PointerInputModule : public BaseInputModule {
    ENGINE_COMPONENT(PointerInputModule)
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // Whether the pointer's last known position was over a UI object.
    bool IsPointerOverGameObject(int pointerId) const override;

protected:
    struct MouseButtonEventData {
        FramePressState buttonState = FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const {
            return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
        }
    };
    // Left, right and middle button, in that order.
    using MouseState = std::array<MouseButtonEventData, 3>;

    // The pointer's data, made when missing and `create` is set; true when it was just made.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    // Forgets a pointer (a lifted finger) but keeps its last press, so that taps of one finger
    // still count up the click count.
    void RemovePointerData(const PointerEventData& data);
    PointerEventData* GetLastPointerEventData(int id) const;
    // The finger's data for this frame. A touch seen for the first time counts as pressed even
    // when it did not begin this frame; an ended or cancelled one as released.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // The mouse buttons' data for this frame; all three share the position and the raycast.
    const MouseState& GetMousePointerEventData();
    static FramePressState StateForMouseButton(const Input& input, int button);
    static bool ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 currentPosition, float threshold, bool useDragThreshold);

    // Enter and exit events toward the object under the pointer.
    virtual void ProcessMove(PointerEventData& pointer);
    // Starts a drag once the pointer has moved past the threshold (a press on another object than
    // the dragged one is then let go, without a click) and sends the drag events.
    virtual void ProcessDrag(PointerEventData& pointer);
    // Exits every pointer from what it is over, forgets all pointers and clears the selection.
    void ClearSelection();
    // Clears the selection when the press lands on something that does not take it.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData);

private:
    struct PressHistory {
        Ref<GameObject> lastPress;
        float clickTime = 0.0f;
        int clickCount = 0;
    };

    std::map<int, std::unique_ptr<PointerEventData>> m_pointerData;
    std::map<int, PressHistory> m_pressHistory;
    MouseState m_mouseState;
};

}  // namespace engine::ui
