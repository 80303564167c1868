#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class MeshText;
}

// The starter pack's panel: once the offer has started (checked every second), the offer's
// count-down until it ends.
class PromotionalPanelStarterPack : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelStarterPack)
public:
    static void Describe(engine::TypeBuilder<PromotionalPanelStarterPack>& type);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForOfferStart();

    std::string m_starterPackId;
    engine::Ref<engine::ui::MeshText> m_timeText;
    engine::Coroutine m_countdown;
};
