#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The runner's jetpack power-up: its tuning, which track generation reads to predict where a
// flight ends.
class JetpackHandler : public engine::Component {
    ENGINE_COMPONENT(JetpackHandler)
public:
    static void Describe(engine::TypeBuilder<JetpackHandler>& type) {
        type.Field("m_jetpackBaseTime", &JetpackHandler::m_jetpackBaseTime);
    }

    // Flight time in seconds after reaching the height.
    float jetpackBaseTime() const { return m_jetpackBaseTime; }
    void SetJetpackBaseTime(float seconds) { m_jetpackBaseTime = seconds; }

private:
    float m_jetpackBaseTime = 0.0f;
};
