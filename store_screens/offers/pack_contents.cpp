/*
 * Writes one entry of a starter pack into a label: each public function finds its entry, by
 * currency type or by product id, and hands the value to Show.
 */
#include "store_screens/offers/pack_contents.h"

#include "economy/products/tovo_starter_pack_product.h"
#include "gui/language/components/string_tm_settings.h"

namespace PackContents {

namespace {

void Show(const engine::Ref<StringTMSettings>& label, const float value) {
    // The cast drops the fraction, so 2.9 is shown as 2. A label reference that no longer resolves
    // is skipped.
    if (StringTMSettings* const live = label.Get()) live->SetAttribute({static_cast<int>(value)});
}

}  // namespace

void ShowCurrency(const engine::Ref<StringTMSettings>& label, const ZK::Store::TovoStarterPackProduct& pack,
                  const CurrencyType type) {
    if (const auto* const entry = pack.GetCurrency(type)) Show(label, entry->value());
}

void ShowProduct(const engine::Ref<StringTMSettings>& label, const ZK::Store::TovoStarterPackProduct& pack,
                 const std::string_view productId) {
    if (const auto* const entry = pack.GetProduct(productId)) Show(label, entry->value());
}

}  // namespace PackContents
