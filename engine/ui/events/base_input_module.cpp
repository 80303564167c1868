#include "engine/ui/events/base_input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

const Input& BaseInputModule::input() const { return Input::Current(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    const auto first = std::find_if(results.begin(), results.end(), [](const RaycastResult& r) { return r.gameObject; });
    return first == results.end() ? RaycastResult{} : *first;
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(x) > std::abs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* first = &a->transform(); first; first = first->parent()) {
        for (const Transform* second = &b->transform(); second; second = second->parent()) {
            if (first == second) return &first->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget) {
    if (!newEnterTarget || !pointer.pointerEnter) {
        for (const Ref<GameObject>& hovered : pointer.hovered) ExecuteEvents::Execute(hovered.Get(), pointer, &IPointerExitHandler::OnPointerExit);
        pointer.hovered.clear();
        if (!newEnterTarget) {
            pointer.pointerEnter = nullptr;
            return;
        }
    }
    if (pointer.pointerEnter.Get() == newEnterTarget) return;

    GameObject* commonRoot = FindCommonRoot(pointer.pointerEnter.Get(), newEnterTarget);
    if (GameObject* entered = pointer.pointerEnter.Get()) {
        for (Transform* node = &entered->transform(); node && &node->gameObject() != commonRoot; node = node->parent()) {
            GameObject* object = &node->gameObject();
            ExecuteEvents::Execute(object, pointer, &IPointerExitHandler::OnPointerExit);
            std::erase_if(pointer.hovered, [object](const Ref<GameObject>& h) { return h.Get() == object || !h; });
        }
    }
    pointer.pointerEnter = newEnterTarget;
    for (Transform* node = &newEnterTarget->transform(); node && &node->gameObject() != commonRoot; node = node->parent()) {
        ExecuteEvents::Execute(&node->gameObject(), pointer, &IPointerEnterHandler::OnPointerEnter);
        pointer.hovered.emplace_back(&node->gameObject());
    }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    m_axisEventData = AxisEventData(eventSystem());
    m_axisEventData.moveVector = {x, y};
    m_axisEventData.moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return m_axisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    m_baseEventData = BaseEventData(eventSystem());
    return m_baseEventData;
}

}  // namespace engine::ui
