/*
 * Answers read-only questions about the inventory: one item by type or id, the parts a character
 * may wear, the state of customization sets, and sorted or filtered product lists. Nothing here
 * changes stock or ownership. The lookups share two linear searches that return the first match or
 * null, and the part queries walk four separate lists for head, chest, legs and boots. Returned
 * vectors are fresh copies, but the pointers in them refer to the inventory's own items. Set
 * queries go through the lists head first, which fixes the order of their results.
 */
#include <algorithm>

#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/social_login.h"
#include "economy/inventory/tovo_inventory.h"

namespace ZK::Store {

namespace {

using Part = TovoCharacterCustomizationPartProduct;

// The first item of `items` whose key is `type`, or null.
template <class P, class K>
P* FindByType(const std::vector<P*>& items, const K type) {
    const auto found = std::find_if(items.begin(), items.end(), [type](const P* item) { return item->type() == type; });
    return found == items.end() ? nullptr : *found;
}

// The first item of `items` with that id, or null.
template <class P>
P* FindById(const std::vector<P*>& items, const std::string_view id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const P* item) { return item->id() == id; });
    return found == items.end() ? nullptr : *found;
}

// Every bit of the argument is in the mask.
bool MayWear(const Part& part, const CharacterType characterType) {
    // The bits asked for that the part lacks must come to nothing. Asking for 0b011 of a part with
    // 0b001 leaves 0b010, so it is refused; a part with 0b111 leaves 0 and passes. Asking for 0
    // passes for every part.
    const auto wanted = static_cast<std::int32_t>(characterType);
    return (wanted & ~static_cast<std::int32_t>(part.characterType())) == 0;
}

}  // namespace

TovoCharacterProduct* TovoInventory::GetCharacterProduct(const CharacterType type) const {
    return FindByType(m_characters, type);
}

TovoBoardProduct* TovoInventory::GetBoardProduct(const BoardType type) const { return FindByType(m_boards, type); }

TovoConsumableProduct* TovoInventory::GetConsumableProduct(const ConsumableType type) const {
    return FindByType(m_consumables, type);
}

TovoUpgradeProduct* TovoInventory::GetUpgradeProduct(const PowerUpUpgradeType type) const {
    return FindByType(m_upgrades, type);
}

TovoMultiplayerConsumableProduct* TovoInventory::GetMultiplayerConsumableProduct(
    const MultiplayerConsumableType type) const {
    return FindByType(m_multiplayerConsumables, type);
}

Part* TovoInventory::GetCharacterCustomizationHeadProductById(const std::string_view id) const {
    return FindById(m_charactersCustomizationHead, id);
}

Part* TovoInventory::GetCharacterCustomizationChestProductById(const std::string_view id) const {
    return FindById(m_charactersCustomizationChest, id);
}

Part* TovoInventory::GetCharacterCustomizationLegsProductById(const std::string_view id) const {
    return FindById(m_charactersCustomizationLegs, id);
}

Part* TovoInventory::GetCharacterCustomizationBootsProductById(const std::string_view id) const {
    return FindById(m_charactersCustomizationBoots, id);
}

Part* TovoInventory::GetCharacterCustomizationPartById(const std::string_view id) const {
    // Calling front() on an empty view is undefined, so an empty id has to leave before the
    // switch.
    if (id.empty()) return nullptr;
    // The first letter alone picks the list to search, and it is case sensitive: "H..." is looked
    // up among the heads and nowhere else, while "h..." gives null without a search.
    switch (id.front()) {
        case 'H': return GetCharacterCustomizationHeadProductById(id);
        case 'C': return GetCharacterCustomizationChestProductById(id);
        case 'L': return GetCharacterCustomizationLegsProductById(id);
        case 'B': return GetCharacterCustomizationBootsProductById(id);
        default: return nullptr;
    }
}

TovoCurrency* TovoInventory::GetCurrency(const CurrencyType type) const { return FindByType(m_currency, type); }

TovoCurrency* TovoInventory::GetCurrency(const std::string_view id) const { return FindById(m_currency, id); }

float TovoInventory::GetCurrencyStock(const CurrencyType type) const {
    const TovoCurrency* const currency = GetCurrency(type);
    // A currency that is not in the inventory reads as a stock of 0, so callers cannot tell it
    // from one that is used up.
    return currency ? currency->stock() : 0.0F;
}

TovoInventory::PartList TovoInventory::WearableParts(const PartList& parts, const CharacterType characterType) const {
    // Read once before the loop, so that all parts of one result are judged by the same login
    // state. Without an active login, gift parts are left out even when the character could wear
    // them.
    const bool showGifts = SocialLogin::IsActive();
    PartList wearable;
    for (Part* const part : parts) {
        if (MayWear(*part, characterType) && (showGifts || !part->facebookGift())) wearable.push_back(part);
    }
    return wearable;
}

TovoInventory::PartList TovoInventory::GetCharacterCustomizationHeadProduct(const CharacterType characterType) const {
    return WearableParts(m_charactersCustomizationHead, characterType);
}

TovoInventory::PartList TovoInventory::GetCharacterCustomizationChestProduct(const CharacterType characterType) const {
    return WearableParts(m_charactersCustomizationChest, characterType);
}

TovoInventory::PartList TovoInventory::GetCharacterCustomizationLegsProduct(const CharacterType characterType) const {
    return WearableParts(m_charactersCustomizationLegs, characterType);
}

TovoInventory::PartList TovoInventory::GetCharacterCustomizationBootsProduct(const CharacterType characterType) const {
    return WearableParts(m_charactersCustomizationBoots, characterType);
}

TovoInventory::PartList TovoInventory::GetFacebookGifts() const {
    PartList gifts;
    // Boots come first and heads last, the reverse of PartArrays, and the gifts are returned in
    // that order. The login state plays no part here, unlike in WearableParts.
    for (const PartList* const parts : {&m_charactersCustomizationBoots, &m_charactersCustomizationLegs,
                                        &m_charactersCustomizationChest, &m_charactersCustomizationHead}) {
        std::copy_if(parts->begin(), parts->end(), std::back_inserter(gifts), [](const Part* p) { return p->facebookGift(); });
    }
    return gifts;
}

std::vector<TovoProduct*> TovoInventory::GetUnlockOnPurchaseProducts() const {
    std::vector<TovoProduct*> unlocked;
    for (const auto& product : products()) {
        // The product list also holds items through a base type, so the cast picks out the game's
        // own products; anything else gives null and is passed over.
        auto* const game = dynamic_cast<TovoProduct*>(product.get());
        if (game && game->unlockOnPurchase()) unlocked.push_back(game);
    }
    return unlocked;
}

// Fixes the head, chest, legs, boots order that the set queries rely on. The pointers lead to the
// inventory's own lists, so they must not outlive it.
std::array<const TovoInventory::PartList*, 4> TovoInventory::PartArrays() const {
    return {&m_charactersCustomizationHead, &m_charactersCustomizationChest, &m_charactersCustomizationLegs,
            &m_charactersCustomizationBoots};
}

// Groups the wearable parts by set, with sets in the order they are first met. Heads of sets A and
// B followed by a chest of A give A with head and chest, then B with its head. Gift parts are not
// filtered out.
TovoInventory::SetParts TovoInventory::GetCharacterCustomizationSetProduct(const CharacterType characterType) const {
    SetParts sets;
    for (const PartList* const parts : PartArrays()) {
        for (Part* const part : *parts) {
            if (part->set() == CharacterCustomizationSet::None || !MayWear(*part, characterType)) continue;
            auto entry = std::find_if(sets.begin(), sets.end(), [part](const auto& s) { return s.first == part->set(); });
            // The search ended without an entry, so the iterator is replaced by the one insert
            // returns; the push_back below needs a real entry to write to.
            if (entry == sets.end()) entry = sets.insert(sets.end(), {part->set(), {}});
            entry->second.push_back(part);
        }
    }
    return sets;
}

// No set is treated specially, so asking for None returns the parts that belong to no set.
TovoInventory::PartList TovoInventory::GetCharacterCustomizationSetProducts(const CharacterCustomizationSet set) const {
    PartList found;
    for (const PartList* const parts : PartArrays()) {
        for (Part* const part : *parts) {
            if (part->set() == set) found.push_back(part);
        }
    }
    return found;
}

TovoInventory::PartList TovoInventory::GetSetPartsBought(const CharacterCustomizationSet set) const {
    PartList bought = GetCharacterCustomizationSetProducts(set);
    // A part counts as bought from a stock of 1 upwards, the same limit GetNotPurchasedSets uses;
    // the two must change together.
    std::erase_if(bought, [](const Part* part) { return part->stock() < 1.0F; });
    return bought;
}

// Matches containInId anywhere in the id, not just at its start. When several parts of the set
// match, the head-first order decides, and an empty text matches the first part of the set.
Part* TovoInventory::GetCharacterCustomizationSetProduct(const CharacterCustomizationSet set,
                                                         const std::string_view containInId) const {
    const PartList parts = GetCharacterCustomizationSetProducts(set);
    const auto found = std::find_if(parts.begin(), parts.end(), [containInId](const Part* part) {
        return part->id().find(containInId) != std::string::npos;
    });
    return found == parts.end() ? nullptr : *found;
}

// The first head part of the set speaks for the whole set. A set without a head gets the zero
// value of CharacterType, even if its other parts name a character.
CharacterType TovoInventory::GetCharacterTypeOfSet(const CharacterCustomizationSet set) const {
    for (const Part* const part : m_charactersCustomizationHead) {
        if (part->set() == set) return part->characterType();
    }
    return CharacterType{};
}

std::vector<CharacterCustomizationSet> TovoInventory::GetNotPurchasedSets() const {
    std::vector<CharacterCustomizationSet> sets;
    for (const PartList* const parts : PartArrays()) {
        for (Part* const part : *parts) {
            // One part below a stock of 1 is enough to list its set: with three of four parts
            // bought, the set still appears. The search below keeps each set to a single entry.
            if (part->set() == CharacterCustomizationSet::None || part->stock() >= 1.0F) continue;
            if (std::find(sets.begin(), sets.end(), part->set()) == sets.end()) sets.push_back(part->set());
        }
    }
    return sets;
}

std::vector<TovoPremiumCoinsPackProduct*> TovoInventory::GetAllPremiumProducts() const {
    std::vector<TovoPremiumCoinsPackProduct*> packs;
    std::copy_if(m_premiumCoinsIAP.begin(), m_premiumCoinsIAP.end(), std::back_inserter(packs),
                 [](const TovoPremiumCoinsPackProduct* pack) {
                     // Packs with the offer marker anywhere in their id are left out of the
                     // regular list.
                     return pack->id().find(InventoryTexts::kOfferMarker) == std::string::npos;
                 });
    // The stable sort keeps packs with equal coin quantities in list order, so the result does not
    // vary between calls.
    std::stable_sort(packs.begin(), packs.end(), [](const auto* a, const auto* b) { return a->quantityCoins() < b->quantityCoins(); });
    return packs;
}

TovoPremiumProduct* TovoInventory::GetPremiumProduct(const std::string_view productId) const {
    return FindProduct<TovoPremiumProduct>(productId);
}

}  // namespace ZK::Store
