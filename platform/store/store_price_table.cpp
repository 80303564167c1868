/*
 * Turns JSON into a price table, one entry at a time. Parse hands the parsed text to FromJson,
 * which passes each member to ReadEntry and files either a price or the reason for its refusal, so
 * one bad entry does not cost the others.
 */
#include "platform/store/store_price_table.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::string_view kPrice = "price";
constexpr std::string_view kCurrencyCode = "currencyCode";
constexpr std::size_t kCurrencyCodeLength = 3;

bool IsCurrencyCode(const std::string& code) {
    // The length test also turns away an empty code, for which all_of would be true: USD passes,
    // usd and EURO do not.
    return code.size() == kCurrencyCodeLength &&
           std::all_of(code.begin(), code.end(), [](const char c) { return c >= 'A' && c <= 'Z'; });
}

// The entry's price, or why it has none.
std::optional<StorePrice> ReadEntry(const std::string& id, const engine::Json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = id + ": not an object";
        return std::nullopt;
    }
    const auto price = entry.find(std::string(kPrice));
    if (price == entry.end() || !price->is_number()) {
        error = id + ": \"price\" is missing or not a number";
        return std::nullopt;
    }
    const double value = price->get<double>();
    // Checked as a double, before the narrowing to float. NaN needs the isfinite test because it
    // would slip past both comparisons; 0 is refused and 1000000 is accepted.
    if (!std::isfinite(value) || value <= 0.0 || value > StorePriceTable::kMaxPrice) {
        error = id + ": \"price\" is out of range";
        return std::nullopt;
    }
    const auto code = entry.find(std::string(kCurrencyCode));
    if (code == entry.end() || !code->is_string() || !IsCurrencyCode(code->get<std::string>())) {
        error = id + ": \"currencyCode\" is not three capital letters";
        return std::nullopt;
    }
    return StorePrice{id, static_cast<float>(value), code->get<std::string>()};
}

}  // namespace

std::optional<StorePriceTable> StorePriceTable::FromJson(const engine::Json& json) {
    // An empty object is still a table, with no prices and no errors.
    if (!json.is_object()) return std::nullopt;
    StorePriceTable table;
    table.prices.reserve(json.size());
    for (const auto& [id, entry] : json.items()) {
        std::string error;
        if (std::optional<StorePrice> price = ReadEntry(id, entry, error)) {
            table.prices.push_back(std::move(*price));
        } else {
            table.errors.push_back(std::move(error));
        }
    }
    return table;
}

std::optional<StorePriceTable> StorePriceTable::Parse(const std::string_view text) {
    // The false turns a syntax error into a discarded value instead of an exception.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return FromJson(json);
}

}  // namespace platform
