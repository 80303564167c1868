/*
 * Works out what a visit to the customisation store changed and sends it as analytics events.
 * StoreCustomVisitReports compares the board and the customisation string from before the visit
 * with those from after it and returns plain reports, without sending anything.
 * SendStoreCustomReports then turns each report into one event, in the order given. The table of
 * kinds drives the comparison, the product lookups and the category names.
 */
#include "store_screens/custom/store_custom_visit_report.h"

#include <array>
#include <optional>

#include "character/customization/character_customization.h"
#include "economy/inventory/tovo_inventory.h"
#include "foundation/keys/character_customization_set.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/analytics/analytics_event_sender.h"
#include "store_screens/custom/store_custom_texts.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;
using Store::TovoCharacterCustomizationPartProduct;
using Store::TovoInventory;
using Part = TovoCharacterCustomizationPartProduct;
using Lookup = Part* (TovoInventory::*)(std::string_view) const;

// Ties a part of the customisation string to the inventory lookup for its products and to the
// category it is reported under.
struct Kind {
    CustomizationPart part;
    Lookup lookup;
    std::string_view category;
};

// The compare order; the kind of a reported part is found in this order too.
constexpr std::array<Kind, 4> kKinds{{
    {CustomizationPart::B, &TovoInventory::GetCharacterCustomizationBootsProductById, T::kShoesCategory},
    {CustomizationPart::H, &TovoInventory::GetCharacterCustomizationHeadProductById, T::kHairCategory},
    {CustomizationPart::L, &TovoInventory::GetCharacterCustomizationLegsProductById, T::kPantsCategory},
    {CustomizationPart::C, &TovoInventory::GetCharacterCustomizationChestProductById, T::kShirtsCategory},
}};

// Null both for a string without this part and for an id the lookup does not know, so the caller
// needs a single check.
const Part* Find(const TovoInventory& inventory, const Kind& kind, const std::optional<std::string>& token) {
    return token ? (inventory.*kind.lookup)(*token) : nullptr;
}

// The one set every changed and worn part belongs to; None when they do not share one.
CharacterCustomizationSet SharedSet(const std::vector<const Part*>& changed, const std::vector<const Part*>& worn) {
    // With no changed product there is nothing to report as a set, even if all worn parts match.
    if (changed.empty()) return CharacterCustomizationSet::None;
    const CharacterCustomizationSet set = changed.front()->set();
    for (const Part* const part : changed) {
        if (part->set() != set) return CharacterCustomizationSet::None;
    }
    // Worn parts count too: new boots of one set over a shirt of another are reported as boots,
    // not as a set.
    for (const Part* const part : worn) {
        if (part->set() != set) return CharacterCustomizationSet::None;
    }
    return set;
}

// The list of changed parts does not keep their kind, so the category is found again by trying
// each lookup with the id.
std::optional<std::string_view> CategoryOf(const TovoInventory& inventory, const std::string& id) {
    for (const Kind& kind : kKinds) {
        if ((inventory.*kind.lookup)(id)) return kind.category;
    }
    return std::nullopt;
}

}  // namespace

std::vector<StoreCustomReport> StoreCustomVisitReports(const TovoInventory& inventory, const BoardType boardInitial,
                                                       const BoardType boardNow, const std::string_view customInitial,
                                                       const std::string_view customNow) {
    std::vector<StoreCustomReport> reports;
    // Added before the customisation is looked at, so a board change is reported even when the
    // clothes stayed the same.
    if (boardNow != boardInitial) reports.push_back({std::string(T::kBoardsCategory), std::string(BoardTypeName(boardNow))});
    if (customNow == customInitial) return reports;
    std::vector<const Part*> changed;
    std::vector<const Part*> worn;
    for (const Kind& kind : kKinds) {
        const std::optional<std::string> before = CharacterCustomization::GetPartID(customInitial, kind.part);
        const std::optional<std::string> now = CharacterCustomization::GetPartID(customNow, kind.part);
        const bool differs = before != now;
        // Either way this is the part worn now, since before equals now when nothing differs. A
        // part that was taken off has no token now, finds no product and is skipped.
        const Part* const part = Find(inventory, kind, differs ? now : before);
        if (!part) continue;
        if (differs) changed.push_back(part);
        worn.push_back(part);
    }
    // Example: the boots change and the hair stays. If both belong to one set, the only
    // customisation report is "Sets" with that set's name; if the hair is of another set, it is
    // "Shoes" with the boots' id.
    const CharacterCustomizationSet set = SharedSet(changed, worn);
    if (set != CharacterCustomizationSet::None) {
        reports.push_back({std::string(T::kSetsCategory), std::string(CharacterCustomizationSetName(set))});
        return reports;
    }
    // Runs backwards through the table's order: changed boots, hair and shirt are reported as
    // Shirts, Hair, Shoes.
    for (auto part = changed.rbegin(); part != changed.rend(); ++part) {
        if (const std::optional<std::string_view> category = CategoryOf(inventory, (*part)->id())) {
            reports.push_back({std::string(*category), (*part)->id()});
        }
    }
    return reports;
}

void SendStoreCustomReports(const std::vector<StoreCustomReport>& reports) {
    using Names = platform::RecordingAnalyticsService;
    // Without a sender the reports are dropped; they are not kept for later.
    AnalyticsEventSender* const sender = AnalyticsEventSender::Instance();
    if (!sender) return;
    for (const StoreCustomReport& report : reports) {
        const std::array<platform::AnalyticsParameter, 2> parameters{{
            {std::string(Names::kParameterContentType), report.category},
            {std::string(Names::kParameterItemId), report.item},
        }};
        sender->LogEvent(Names::kEventSelectContent, parameters);
    }
}

}  // namespace ZK::UI
