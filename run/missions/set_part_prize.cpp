/*
 * Finds the outfit part a station gives as a prize, hands it out and records the claim in the
 * player preferences. Claimed goes through product, which caches the inventory's answer.
 */
#include "run/missions/set_part_prize.h"

#include <cstddef>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/missions/missions_texts.h"

namespace {

// The name at the enum value's place; empty for a value outside the table.
template <class Enum, std::size_t N>
std::string_view NameOf(const Enum value, const std::string_view (&names)[N]) {
    // A negative value turns into a very large index here, so this one comparison covers both ends
    // of the table.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view();
}

// The letter of the part inside a part product's id.
std::string_view PartLetter(const CustomizationPart part) { return NameOf(part, MissionsTexts::kPartLetters); }

}  // namespace

bool SetPartPrize::ContainSetPartPrize() const {
    // None and Max mark the ends of the enum and name no outfit.
    return characterCustomSet != CharacterCustomizationSet::None && characterCustomSet != CharacterCustomizationSet::Max;
}

ZK::Store::TovoCharacterCustomizationPartProduct* SetPartPrize::product() {
    if (!ContainSetPartPrize()) return nullptr;
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // The cached pointer counts just for the inventory it came from. A failed lookup is not
    // remembered, so the next call searches and logs again.
    if (m_product && inventory && m_productOwner.Get() == inventory) return m_product;
    m_product = nullptr;
    m_productOwner = inventory;
    const std::string_view letter = PartLetter(customizationPart);
    if (inventory && !letter.empty()) m_product = inventory->GetCharacterCustomizationSetProduct(characterCustomSet, letter);
    if (!m_product) {
        engine::Log::Error(engine::FormatText(MissionsTexts::kMissingSetPartProductLog,
                                              {NameOf(characterCustomSet, MissionsTexts::kSetNames), letter}));
    }
    return m_product;
}

bool SetPartPrize::isClaimed() const { return FilePlayerPrefs::GetInt(ClaimedKey(), 0) == 1; }

void SetPartPrize::Claimed() {
    ZK::Store::TovoCharacterCustomizationPartProduct* const part = product();
    // Without a product the flag stays unset, so the prize can still be claimed later.
    if (!part) return;
    part->Give(1.0f);
    FilePlayerPrefs::SetInt(ClaimedKey(), 1);
}

std::string SetPartPrize::ClaimedKey() const {
    // The station id alone makes the key: id 7 gives "setpartprize_7_claimed", whatever the set or
    // part.
    return engine::FormatText(MissionsTexts::kSetPartPrizeClaimedKey, {m_tovoStationId});
}
