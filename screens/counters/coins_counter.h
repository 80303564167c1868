#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

// The coins of the current run, with group separators and no decimals.
class CoinsCounter : public engine::Component {
    ENGINE_COMPONENT(CoinsCounter)
public:
    static void Describe(engine::TypeBuilder<CoinsCounter>& type) { type.Field("m_text", &CoinsCounter::m_text); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCoinValueUpdated(float coins) const;

private:
    engine::Ref<engine::ui::Text> m_text;
    bool m_listening = false;
};
