#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/axis_event_data.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {
class Input;
}

namespace engine::ui {

class EventSystem;
class PointerEventData;

// Turns the frame's input into UI events. It lives on the event system's object; the event system
// ticks every module each frame, calls Process on the active one, and deactivates a module that
// stops being active (a disabled one at the next frame).
class BaseInputModule : public Component {
    ENGINE_COMPONENT(BaseInputModule)
public:
    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Every frame, active or not, before the active module processes.
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    // The event system on the module's object (null without one).
    EventSystem* eventSystem() const;
    // The current world's input.
    const Input& input() const;

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // None inside the dead zone; otherwise the larger axis decides (vertical on a tie).
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is both or an ancestor of both; null when they share none.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
    // Sends exit events from the old entered object up to the common root and enter events from
    // the new one up to it, keeping the pointer's hovered list.
    void HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget);
    // Reused event objects, reset on every call.
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> m_raycastResultCache;

private:
    AxisEventData m_axisEventData;
    BaseEventData m_baseEventData;
};

}  // namespace engine::ui
