#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine::ui {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

// The state of one pointer (a finger, or a mouse button) as the input module tracks it across
// frames: where it is, what it is over, pressed and dragging. Objects are held by handles, so an
// object destroyed under the pointer reads as none.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // The object the pointer went down on (the one that handled the press). Setting another one
    // remembers the previous as lastPress.
    GameObject* pointerPress() const { return m_pointerPress.Get(); }
    void SetPointerPress(GameObject* object);
    GameObject* lastPress() const { return m_lastPress.Get(); }
    void SetLastPress(GameObject* object) { m_lastPress = object; }

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

    Ref<GameObject> pointerEnter;
    // The object under the pointer at the press, handler or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is inside, from the entered one up.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Unscaled time of the last press.
    float clickTime = 0.0f;
    int clickCount = 0;
    glm::vec2 scrollDelta{0.0f};
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

private:
    Ref<GameObject> m_pointerPress;
    Ref<GameObject> m_lastPress;
};

}  // namespace engine::ui
