/*
 * Polls the inventory every frame instead of listening for stock events, and rewrites the text
 * only when the whole number has changed.
 */
#include "screens/counters/consumable_counter.h"

#include <cstdint>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "platform/remote_config/remote_value.h"

void ConsumableCounter::Awake() {
    if (!m_textCounter) m_textCounter = GetComponent<engine::ui::Text>();
}

void ConsumableCounter::Start() {
    // The first draw is unconditional, because Update skips equal values: a stock of 0 matches the
    // field's initial 0 and would otherwise not be written.
    m_quanitity = ReadQuantity();
    Draw();
}

void ConsumableCounter::Update() {
    const int quantity = ReadQuantity();
    if (quantity == m_quanitity) return;
    m_quanitity = quantity;
    Draw();
}

int ConsumableCounter::ReadQuantity() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const ZK::Store::TovoConsumableProduct* const product =
        inventory ? inventory->GetConsumableProduct(m_consumableType) : nullptr;
    // A stock of 2.7 reads as 2, and values beyond the int range are held at its limits.
    return product ? platform::TruncateSaturated<std::int32_t>(product->stock()) : 0;
}

void ConsumableCounter::Draw() const {
    if (engine::ui::Text* const text = m_textCounter.Get()) text->text = std::to_string(m_quanitity);
}
