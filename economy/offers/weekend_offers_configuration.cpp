/*
 * Turns the remote JSON text into a configuration that offer code can query by pack id. The parse
 * is all or nothing: one member of the wrong type rejects the whole text, while an absent member
 * keeps its default. The anonymous helpers check and narrow the numbers, and ContentOf later
 * searches the parsed list.
 */
#include "economy/offers/weekend_offers_configuration.h"

#include <limits>

#include "engine/core/json.h"

namespace {

using engine::Json;

// Refuses fractions, 5.0 included, because a JSON number with a decimal point is not stored as an
// integer.
std::optional<std::int32_t> Int32(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values are compared before any signed read; 18446744073709551615 read as signed
    // 64-bit would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(unsignedValue);
    }
    const auto signedValue = value.get<std::int64_t>();
    if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(signedValue);
}

// An object of integers in text order.
std::optional<WeekendOffersConfiguration::Content> IntObject(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    WeekendOffersConfiguration::Content entries;
    for (const auto& [key, value] : object.items()) {
        const std::optional<std::int32_t> number = Int32(value);
        if (!number) return std::nullopt;
        entries.emplace_back(key, *number);
    }
    return entries;
}

}  // namespace

// Scans linearly and returns the first match; the pointer refers into content, so changing that
// vector can invalidate it.
const WeekendOffersConfiguration::Content* WeekendOffersConfiguration::ContentOf(const std::string_view pack) const {
    for (const auto& [id, entries] : content) {
        if (id == pack) return &entries;
    }
    return nullptr;
}

std::optional<WeekendOffersConfiguration> ParseWeekendOffersConfiguration(const std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below also rejects.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    WeekendOffersConfiguration configuration;
    if (const auto found = root.find("enabled"); found != root.end()) {
        if (!found->is_boolean()) return std::nullopt;
        configuration.enabled = found->get<bool>();
    }
    if (const auto found = root.find("order"); found != root.end()) {
        if (!found->is_string()) return std::nullopt;
        configuration.order = found->get<std::string>();
    }
    if (const auto found = root.find("discount_percentage"); found != root.end()) {
        const auto discounts = IntObject(*found);
        if (!discounts) return std::nullopt;
        // The map sorts by pack id, so discounts lose their text order, unlike content.
        configuration.discountPercentage.insert(discounts->begin(), discounts->end());
    }
    if (const auto found = root.find("content"); found != root.end()) {
        if (!found->is_object()) return std::nullopt;
        for (const auto& [pack, entries] : found->items()) {
            auto parsed = IntObject(entries);
            if (!parsed) return std::nullopt;
            configuration.content.emplace_back(pack, std::move(*parsed));
        }
    }
    return configuration;
}
