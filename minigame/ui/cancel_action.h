#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"

namespace Zorvik::MiniGame {

// Runs its call when the back key goes down while its object is shown.
class CancelAction : public engine::Component {
    ENGINE_COMPONENT_NAMED(CancelAction, "Zorvik.MiniGame.CancelAction")
public:
    static void Describe(engine::TypeBuilder<CancelAction>& type) { type.Field("m_callback", &CancelAction::m_callback); }

    engine::ui::EventList<>& callback() { return m_callback; }

    void Update() override;

private:
    engine::ui::EventList<> m_callback;
};

}  // namespace Zorvik::MiniGame
