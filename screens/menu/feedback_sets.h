#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// The alert badge of the outfit sets, shown until their flow has been seen.
class FeedbackSets : public engine::Component {
    ENGINE_COMPONENT(FeedbackSets)
public:
    static void Describe(engine::TypeBuilder<FeedbackSets>& type) {
        type.Field("m_alert", &FeedbackSets::m_alert).Method("SetFlowComplete", &FeedbackSets::SetFlowComplete);
    }

    void Start() override { UpdateAlert(); }
    void OnEnable() override { UpdateAlert(); }

    void SetFlowComplete();

private:
    void UpdateAlert() const;

    engine::Ref<engine::GameObject> m_alert;
};
