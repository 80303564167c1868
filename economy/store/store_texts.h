#pragma once

#include <string_view>

// The store library's own texts: entry keys, storage key prefixes and JSON member names.
namespace KxLib::Store::StoreTexts {

// Entry keys of the items' entry maps.
inline constexpr std::string_view kStock = "Stock";
inline constexpr std::string_view kEquipped = "Equipped";
inline constexpr std::string_view kActivationTime = "activationtime";

// Entry values of truth values.
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";

// Default key prefixes in the preference store.
inline constexpr std::string_view kProductPrefix = "prd";
inline constexpr std::string_view kCurrencyPrefix = "crry";

// Members of the JSON storage file.
inline constexpr std::string_view kCurrencies = "Currencies";
inline constexpr std::string_view kProducts = "Products";

}  // namespace KxLib::Store::StoreTexts
