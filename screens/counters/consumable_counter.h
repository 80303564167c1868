/*
 * Declares a label that polls one consumable's stock, with m_quanitity serving both as the number
 * drawn and as the value each new reading is compared with.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"
#include "foundation/keys/consumable_type.h"

// The owned quantity of one consumable, truncated, checked every frame; 0 when the inventory
// has no such product.
class ConsumableCounter : public engine::Component {
    ENGINE_COMPONENT(ConsumableCounter)
public:
    // The quantity is not described, since Start reads it afresh from the inventory.
    static void Describe(engine::TypeBuilder<ConsumableCounter>& type) {
        type.Field("m_consumableType", &ConsumableCounter::m_consumableType)
            .Field("m_textCounter", &ConsumableCounter::m_textCounter);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    int quantity() const { return m_quanitity; }

private:
    int ReadQuantity() const;
    void Draw() const;

    ConsumableType m_consumableType = ConsumableType::StartBoost;
    engine::Ref<engine::ui::Text> m_textCounter;
    // Whoever changes this has to call Draw as well, because Update sees no difference afterwards
    // and would leave the old text standing.
    int m_quanitity = 0;
};
