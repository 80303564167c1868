#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The remote weekend-offer configuration: "enabled", "order", "discount_percentage" (pack id to
// percent) and "content" (pack id to entry key to quantity), each optional. Entries keep the
// order of the text.
struct WeekendOffersConfiguration {
    using Content = std::vector<std::pair<std::string, std::int32_t>>;

    bool enabled = false;
    std::string order;
    std::map<std::string, std::int32_t> discountPercentage;
    std::vector<std::pair<std::string, Content>> content;

    // The pack's entries, or null when the configuration has none for it.
    const Content* ContentOf(std::string_view pack) const;
};

// Nullopt for a text that is no JSON object, or whose members have other types or integers
// outside 32 bits.
std::optional<WeekendOffersConfiguration> ParseWeekendOffersConfiguration(std::string_view text);
