#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"

// Raises data-bound callbacks when the component is switched on or off; the first switch-on
// can be ignored (the one at creation).
class EnableEvent : public engine::Component {
    ENGINE_COMPONENT(EnableEvent)
public:
    engine::ui::EventList<> m_EnableCallback;
    engine::ui::EventList<> m_DisableCallback;
    bool m_IgnoreFirstEnable = true;

    static void Describe(engine::TypeBuilder<EnableEvent>& type);

    void OnEnable() override;
    void OnDisable() override;
};
