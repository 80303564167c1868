#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

// A cloth simulation over the object's mesh. The simulation runs on fixed steps while the
// component is enabled; enabling it again starts it afresh from the rest pose.
class Cloth : public Component {
    ENGINE_COMPONENT(Cloth)
public:
    static void Describe(TypeBuilder<Cloth>& type);

    void OnEnable() override { m_simulatedTime = 0.0f; }
    void FixedUpdate() override;

    // Seconds simulated since the cloth last left its rest pose.
    float simulatedTime() const { return m_simulatedTime; }

private:
    float m_simulatedTime = 0.0f;
};

}  // namespace engine
