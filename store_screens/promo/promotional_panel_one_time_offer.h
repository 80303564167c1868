#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class MeshText;
}

// The one-time offer's panel: a count-down to the offer's stored end, every frame.
class PromotionalPanelOneTimeOffer : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelOneTimeOffer)
public:
    static void Describe(engine::TypeBuilder<PromotionalPanelOneTimeOffer>& type);

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::MeshText> m_timeText;
    std::int64_t m_DateToFinishOffer = 0;
};
