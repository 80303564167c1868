/*
 * Keeps the replaced press object, so clearing the press still leaves lastPress.
 */
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

void PointerEventData::SetPointerPress(GameObject* object) {
    if (m_pointerPress.Get() == object) return;
    m_lastPress = m_pointerPress;
    m_pointerPress = object;
}

}  // namespace engine::ui
