#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/pointer_event_data.h"

// A drag probe: logs the horizontal movement of the first drag event of each drag.
class MoveArea : public engine::Component {
    ENGINE_COMPONENT(MoveArea)
public:
    static void Describe(engine::TypeBuilder<MoveArea>& type) {
        type.Method("OnDrag", &MoveArea::OnDrag).Method("OnDragEnded", &MoveArea::OnDragEnded);
    }

    void OnDrag(const engine::ui::PointerEventData& args);
    void OnDragEnded(const engine::ui::PointerEventData& args);

    bool moved() const { return m_moved; }

private:
    bool m_moved = false;
};
