#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/power_up_type.h"

// Marks a power-up template with its kind, for the template registry and the spawn points.
class PowerUp : public engine::Component {
    ENGINE_COMPONENT(PowerUp)
public:
    PowerUpType powerUpType() const { return m_powerUpType; }

    static void Describe(engine::TypeBuilder<PowerUp>& type) {
        type.Field("m_powerUpType", &PowerUp::m_powerUpType);
    }

private:
    PowerUpType m_powerUpType{};
};
