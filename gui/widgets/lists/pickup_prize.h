#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/multiplayer_consumable_type.h"

// One possible content of a pickup box: the race pickup, its icon and how many.
class PickupPrize : public engine::Component {
    ENGINE_COMPONENT(PickupPrize)
public:
    static void Describe(engine::TypeBuilder<PickupPrize>& type) {
        type.Field("m_type", &PickupPrize::m_type)
            .Field("m_sprite", &PickupPrize::m_sprite)
            .Field("m_quantity", &PickupPrize::m_quantity);
    }

    MultiplayerConsumableType type() const { return m_type; }
    // The icon's resource path.
    const std::string& sprite() const { return m_sprite; }
    int quantity() const { return m_quantity; }

private:
    MultiplayerConsumableType m_type{};
    std::string m_sprite;
    int m_quantity = 0;
};
