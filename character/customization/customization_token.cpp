/*
 * Finds, checks and rewrites the four-character tokens of a customisation string, and keeps no
 * state. Letters and parts convert into each other through an index in one letter table, which
 * makes Letter and PartOf inverses. Of and Replace locate a token through Find, while ResourcePath
 * and IsDefaultPart work on a token already cut out.
 */
#include "character/customization/customization_token.h"

#include "character/customization/customization_texts.h"
#include "engine/core/format_text.h"
#include "foundation/util/string_extensions.h"

namespace ZK::CustomizationToken {

namespace {
// The order matters: an index here is cast to and from CustomizationPart, so both must list the
// parts alike, counting from 0.
constexpr std::string_view kLetters = "HCLB";

std::string_view FolderOf(const CustomizationPart part) {
    switch (part) {
        case CustomizationPart::H: return CustomizationTexts::kHeadFolder;
        case CustomizationPart::C: return CustomizationTexts::kChestFolder;
        case CustomizationPart::L: return CustomizationTexts::kLegsFolder;
        case CustomizationPart::B: return CustomizationTexts::kBootsFolder;
    }
    return {};
}
}  // namespace

char Letter(const CustomizationPart part) { return kLetters[static_cast<std::size_t>(part) % kLetters.size()]; }

std::optional<std::size_t> Find(const std::string_view customization, const CustomizationPart part) {
    const std::size_t at = customization.find(Letter(part));
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

std::optional<std::string> Of(const std::string_view customization, const CustomizationPart part) {
    const std::optional<std::size_t> at = Find(customization, part);
    if (!at) return std::nullopt;
    // The subtraction cannot wrap, as Find returns an index inside the string. In "H000C00" the C
    // is at 4, and 7 - 4 = 3 is under four, so there is no token.
    if (customization.size() - *at < kLength) return std::nullopt;
    return std::string(customization.substr(*at, kLength));
}

std::optional<CustomizationPart> PartOf(const std::string_view token) {
    if (token.empty()) return std::nullopt;
    const std::size_t index = kLetters.find(token.front());
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<CustomizationPart>(index);
}

bool IsDefaultPart(const std::string_view token) {
    return token.size() == kLength && PartOf(token) && token.substr(1) == "000";
}

std::optional<std::string> ResourcePath(const std::string_view token) {
    const std::optional<CustomizationPart> part = PartOf(token);
    if (!part) return std::nullopt;
    // "L012" gives "Customization/Legs/L012"; only the first letter is checked, not the length.
    return engine::FormatText(CustomizationTexts::kPartPath,
                              {std::string(CustomizationTexts::kResourcesPath), std::string(FolderOf(*part)),
                               std::string(token)});
}

std::string Replace(const std::string_view customization, const std::string_view token) {
    const std::optional<CustomizationPart> part = PartOf(token);
    const std::optional<std::size_t> at = part ? Find(customization, *part) : std::nullopt;
    if (!at || token.size() != kLength) return std::string(customization);
    // "L012" finds the L of the default string at 8 and gives "H000C000L012B000".
    return StringExtensions::ReplaceAtIndex(customization, *at, token);
}

}  // namespace ZK::CustomizationToken
