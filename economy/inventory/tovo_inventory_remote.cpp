/*
 * Overrides product prices and coin quantities with values from remote configuration, and reads
 * the store's panel priority from it. Each value is looked up under a prefix followed by the
 * product id and parsed strictly; text that does not parse leaves the product's current value in
 * place. One general factor then scales the coins of coin packs and starter packs. Products must
 * already be in the inventory when the configuration is loaded, since it walks the existing list.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/remote_factor.h"
#include "engine/core/json.h"
#include "platform/remote_config/remote_config_reads.h"

namespace ZK::Store {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks gives an empty view, which both parsers refuse.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text, blanks aside, as a decimal number with or without an exponent ("1e3") that
// is finite as a float.
std::optional<float> ParseDecimal(const std::string_view text) {
    const std::string_view number = Trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    // The end check refuses trailing text such as "12abc". from_chars also accepts "inf" and
    // "nan", which isfinite stops, and a value such as 1e39 fits a double but not a float, so the
    // range is checked before the cast.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
        std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// The whole text, blanks aside, as a 32-bit whole number.
std::optional<int> ParseWhole(const std::string_view text) {
    const std::string_view number = Trimmed(text);
    // from_chars takes a leading minus but no plus, so the plus is cut off first: "+25" reads as
    // 25, and "+" alone leaves no digits and is refused.
    const std::string_view digits = !number.empty() && number.front() == '+' ? number.substr(1) : number;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string Remote(const std::string_view prefix, const std::string_view id) {
    std::string key;
    key.reserve(prefix.size() + id.size());
    key.append(prefix).append(id);
    return platform::RemoteConfigReads::GetValueString(key);
}

// Exactly five decimal numbers separated by ";".
std::optional<std::vector<float>> ParseUpgradePrices(const std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<float> prices;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(InventoryTexts::kUpgradePriceSeparator, start);
        // For the last piece end is npos, and substr cuts the oversized length down to what is
        // left. "1;2;3;4;5" gives five prices, while a trailing separator leaves an empty sixth
        // piece that ParseDecimal refuses.
        const std::optional<float> price = ParseDecimal(text.substr(start, end - start));
        if (!price) return std::nullopt;
        prices.push_back(*price);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (prices.size() != static_cast<std::size_t>(InventoryTexts::kUpgradePriceCount)) return std::nullopt;
    return prices;
}

void ApplyUpgrade(TovoUpgradeProduct& upgrade) {
    const std::optional<std::vector<float>> prices = ParseUpgradePrices(Remote(InventoryTexts::kPricePrefix, upgrade.id()));
    // All levels change or none do: a list with one bad number or the wrong length leaves every
    // level's price as it was.
    if (!prices) return;
    for (int level = 0; level < InventoryTexts::kUpgradePriceCount; ++level) {
        upgrade.SetPrice(level, (*prices)[static_cast<std::size_t>(level)], CurrencyType::virtualCoin);
    }
}

void ApplyCoinPack(TovoPackCoinsProduct& pack, const float factor) {
    if (const std::optional<int> count = ParseWhole(Remote(InventoryTexts::kCoinPackQuantityPrefix, pack.id()))) {
        pack.SetQuantityCoins(*count);
    }
    // The factor works on the quantity now in the pack, whether remote or not: 100 at 1.5 becomes
    // 150. At exactly 1 the quantity skips the trip through float, where whole numbers above
    // 16,777,216 can lose units.
    if (factor != 1.0F) {
        pack.SetQuantityCoins(static_cast<int>(RoundHalfEven(static_cast<float>(pack.quantityCoins()) * factor)));
    }
}

void ApplyStarterPack(TovoStarterPackProduct& pack, const float factor) {
    // A pack without virtualCoin has nothing to adjust, and leaving here is what allows the
    // unchecked dereference further down.
    if (!pack.GetCurrency(CurrencyType::virtualCoin)) return;
    if (const std::optional<int> count = ParseWhole(Remote(InventoryTexts::kStarterPackCoinQuantityPrefix, pack.id()))) {
        pack.SetCurrencyQuantity(CurrencyType::virtualCoin, static_cast<float>(*count));
    }
    if (factor != 1.0F) {
        // Read after the remote count has been set, so the factor scales the new quantity.
        const float value = pack.GetCurrency(CurrencyType::virtualCoin)->value();
        pack.SetCurrencyQuantity(CurrencyType::virtualCoin, RoundHalfEven(value * factor));
    }
}

void ApplyPrice(TovoProduct& product) {
    if (const std::optional<float> price = ParseDecimal(Remote(InventoryTexts::kPricePrefix, product.id()))) {
        product.SetPrice(*price);
    }
}

}  // namespace

void TovoInventory::LoadRemoteConfiguration() {
    // A missing or unreadable multiplier becomes 1, which both pack functions treat as no scaling.
    const float factor =
        ParseDecimal(platform::RemoteConfigReads::GetValueString(InventoryTexts::kCoinPackQuantityMultiplier)).value_or(1.0F);
    for (const auto& item : products()) {
        // The first matching type wins, so the general TovoProduct case has to stay last. Coin
        // packs and starter packs get remote quantities but no remote price, and upgrades get a
        // price per level instead of a single one.
        if (auto* const upgrade = dynamic_cast<TovoUpgradeProduct*>(item.get())) {
            ApplyUpgrade(*upgrade);
        } else if (auto* const pack = dynamic_cast<TovoPackCoinsProduct*>(item.get())) {
            ApplyCoinPack(*pack, factor);
        } else if (auto* const starter = dynamic_cast<TovoStarterPackProduct*>(item.get())) {
            ApplyStarterPack(*starter, factor);
        } else if (auto* const product = dynamic_cast<TovoProduct*>(item.get())) {
            ApplyPrice(*product);
        }
    }
}

std::optional<TovoInventory::StoreConfiguration> TovoInventory::StoreConfiguration::FromJson(const std::string_view text) {
    // Parsing is told not to throw; malformed text yields a value that is not an object and is
    // refused by the next check.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    StoreConfiguration configuration;
    const auto priority = json.find(std::string(InventoryTexts::kPanelsFeaturePriority));
    // A missing priority, or one that is not text, keeps the field's default and still counts as a
    // readable configuration.
    if (priority != json.end() && priority->is_string()) configuration.panelsFeaturePriority = priority->get<std::string>();
    return configuration;
}

std::string TovoInventory::storePanelsFeaturePriority() const {
    const std::optional<StoreConfiguration> configuration =
        StoreConfiguration::FromJson(platform::RemoteConfigReads::GetValueString(InventoryTexts::kStoreConfiguration));
    return configuration ? configuration->panelsFeaturePriority : std::string();
}

}  // namespace ZK::Store
