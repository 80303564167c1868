#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "foundation/keys/currency_type.h"

class StringTMSettings;
namespace ZK::Store {
class TovoStarterPackProduct;
}

// The content labels of the pack pages: each label's one format value is an entry of the pack
// (its scaled value) truncated to a whole number. A pack without the entry leaves the label.
namespace PackContents {

void ShowCurrency(const engine::Ref<StringTMSettings>& label, const ZK::Store::TovoStarterPackProduct& pack,
                  CurrencyType type);
void ShowProduct(const engine::Ref<StringTMSettings>& label, const ZK::Store::TovoStarterPackProduct& pack,
                 std::string_view productId);

}  // namespace PackContents
