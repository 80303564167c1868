#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class MeshText;
}

// Shows the measured rate of physics steps in the text on its object, once a second.
class FixedUpdateFrameTest : public engine::Component {
    ENGINE_COMPONENT(FixedUpdateFrameTest)
public:
    static void Describe(engine::TypeBuilder<FixedUpdateFrameTest>&) {}

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::ui::MeshText> m_text;
    float m_elapsed = 0.0f;
    int m_steps = 0;
};
