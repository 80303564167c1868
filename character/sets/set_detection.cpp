/*
 * Decides which outfit set a customisation string wears and where that set's template lies.
 * WornSet looks up the parts one after another, head first, and gives up at the first that differs
 * from the head. Nothing is kept between calls.
 */
#include "character/sets/set_detection.h"

#include <array>
#include <optional>

#include "character/customization/customization_token.h"
#include "character/sets/sets_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"

namespace ZK::Sets {

namespace {
// The head must stay first: WornSet takes entry 0 as the set the other three have to match.
constexpr std::array kParts{CustomizationPart::H, CustomizationPart::C, CustomizationPart::L, CustomizationPart::B};

// The set of the part's product, None for the runner's own default part; none (logged) when
// the token is missing or has no product.
std::optional<CharacterCustomizationSet> SetOfPart(const Store::TovoInventory& inventory,
                                                   const std::string_view customization, const CustomizationPart part) {
    const std::optional<std::string> token = CustomizationToken::Of(customization, part);
    // Tested before the product lookup, so a default part answers None without a log line.
    if (token && CustomizationToken::IsDefaultPart(*token)) return CharacterCustomizationSet::None;
    const Store::TovoCharacterCustomizationPartProduct* const product =
        token ? inventory.GetCharacterCustomizationPartById(*token) : nullptr;
    if (!product) {
        const std::string shown = token ? *token : std::string(1, CustomizationToken::Letter(part));
        engine::Log::Info(engine::FormatText(SetsTexts::kNoPartProduct, {shown, customization}));
        return std::nullopt;
    }
    return product->set();
}
}  // namespace

CharacterCustomizationSet WornSet(const Store::TovoInventory* const inventory, const std::string_view customization) {
    if (!inventory || customization.empty()) return CharacterCustomizationSet::None;
    const std::optional<CharacterCustomizationSet> head = SetOfPart(*inventory, customization, kParts[0]);
    if (!head) return CharacterCustomizationSet::None;
    for (std::size_t i = 1; i < kParts.size(); ++i) {
        // A failed lookup holds no value and so differs from the head's set. With head and chest
        // in one set and default legs, the legs give None, the loop ends there and the boots are
        // not looked up.
        if (SetOfPart(*inventory, customization, kParts[i]) != head) return CharacterCustomizationSet::None;
    }
    return *head;
}

std::string TemplatePath(const CharacterCustomizationSet set) {
    const std::string_view name = CharacterCustomizationSetName(set);
    return name.empty() ? std::string() : std::string(SetsTexts::kRoot) + std::string(name);
}

}  // namespace ZK::Sets
