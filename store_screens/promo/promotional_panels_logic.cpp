/*
 * Chooses one promotional panel and shows it, at start and again after each purchase. UpdatePanel
 * hides the panels, has the inventory's priority text parsed into categories, takes the first that
 * qualifies and activates its record. Parsing and choosing work on their arguments alone, while
 * the checks in Qualifies ask the inventory, the offer managers and remote config afresh each
 * time.
 */
#include "store_screens/promo/promotional_panels_logic.h"

#include <array>
#include <charconv>
#include <optional>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = StoreScreensTexts;
using Category = PromotionalPanelsLogic::PanelCategory;

// ReadPiece casts the position in this array to the category, so the order must match the
// enumerators' values.
constexpr std::array<std::string_view, 6> kCategoryNames = {"SetPelmin", "OneTimeOffer", "WeekendOffer",
                                                            "StarterPack", "Subscription", "MostPopularPack"};

// Adding and removing the listener both build their callback here, so the two always name the same
// method and object.
Callback<KxLib::Store::Product*> PurchaseHandler(PromotionalPanelsLogic* logic) {
    return Callback<KxLib::Store::Product*>::Bind<&PromotionalPanelsLogic::UpdatePanel>(logic);
}

std::string_view Trimmed(const std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // The last search cannot fail, because a non-blank character was found above. For " 3 " both
    // searches give 1, so the length is 1.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The category of one piece; none for a number outside the enumeration.
std::optional<Category> ReadPiece(const std::string_view piece) {
    // Names must match exactly, including case.
    for (std::size_t i = 0; i < kCategoryNames.size(); ++i) {
        if (piece == kCategoryNames[i]) return static_cast<Category>(i);
    }
    // std::from_chars does not accept a leading plus, so it is taken off first.
    const std::string_view digits = !piece.empty() && piece.front() == '+' ? piece.substr(1) : piece;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A piece made up wholly of a number too big for long long counts as a number outside the
    // enumeration, not as unreadable text.
    if (error == std::errc::result_out_of_range && end == digits.data() + digits.size()) return std::nullopt;
    // Anything that is not entirely a number, an empty piece included, is read as SetPelmin.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return Category::SetPelmin;
    // "4" becomes Subscription, while "6" and "-1" give no category.
    if (value < 0 || value >= static_cast<long long>(kCategoryNames.size())) return std::nullopt;
    return static_cast<Category>(value);
}

bool HeadNotOwned() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const head = inventory ? inventory->GetCharacterCustomizationHeadProductById(T::kFreeSetHead) : nullptr;
    // A head part that cannot be found is logged and disqualifies the set.
    if (!head) {
        engine::Log::Warning("PromotionalPanelsLogic: no head part " + std::string(T::kFreeSetHead));
        return false;
    }
    return head->stock() <= 0.0F;
}

bool StarterPackOpen() {
    const OfferManager* const offers = OfferManager::Instance();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(T::kStarterPack1) : nullptr;
    // Only a positive report closes the offer: a missing manager or product does not.
    return !(offers && offers->OfferFinished(T::kStarterPack1)) && !(product && product->IsBought());
}

}  // namespace

void PromotionalPanelsLogic::Describe(engine::TypeBuilder<PromotionalPanelsLogic>& type) {
    type.Field("m_promotionalPanels", &PromotionalPanelsLogic::m_promotionalPanels);
}

std::vector<Category> PromotionalPanelsLogic::ParsePriority(const std::string_view priority) {
    std::vector<Category> categories;
    std::size_t start = 0;
    // The comparison includes the end, so an empty text, or the end after a last semicolon, still
    // yields one empty piece. For "1;Subscription", 14 characters long, the pieces start at 0 and
    // 2; the next start is 15 and the loop stops.
    while (start <= priority.size()) {
        const std::size_t end = std::min(priority.find(';', start), priority.size());
        if (const std::optional<Category> category = ReadPiece(Trimmed(priority.substr(start, end - start)))) {
            categories.push_back(*category);
        }
        start = end + 1;
    }
    return categories;
}

Category PromotionalPanelsLogic::ChooseCategory(const std::string_view priority,
                                                const std::function<bool(PanelCategory)>& qualifies) {
    for (const Category category : ParsePriority(priority)) {
        if (qualifies(category)) return category;
    }
    // The fallback is returned without asking whether it qualifies.
    return Category::MostPopularPack;
}

bool PromotionalPanelsLogic::Qualifies(const PanelCategory category) {
    switch (category) {
        case Category::SetPelmin:
            return HeadNotOwned();
        case Category::OneTimeOffer:
            return GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack();
        case Category::WeekendOffer: {
            const OfferTovoManager* const offers = OfferTovoManager::Instance();
            return offers && offers->GetCurrentWeekOffer() != WeekendOfferPacks::Empty;
        }
        case Category::StarterPack:
            return StarterPackOpen();
        case Category::Subscription: {
            const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
            return inventory && !inventory->WasVIPRunner();
        }
        case Category::MostPopularPack:
            return !KxRemoteConfig::GetStringProperty(T::kRemotePremiumMostPopular).empty();
    }
    return false;
}

void PromotionalPanelsLogic::Start() {
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    // Lets OnDestroy skip the removal when Start never ran.
    m_listens = true;
    // The handler ignores its product, so null serves for the first choice.
    UpdatePanel(nullptr);
}

void PromotionalPanelsLogic::OnDestroy() {
    if (m_listens) Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

void PromotionalPanelsLogic::UpdatePanel(KxLib::Store::Product* /*product*/) {
    // Hiding comes first, so the panel of an earlier choice does not stay up beside the new one.
    DisableAllPanels();
    const Category category = CheckPanelPriority();
    for (const PromotionalPanel& record : m_promotionalPanels) {
        // The first record of the category wins; if none has it, the panels stay hidden.
        if (record.category != category) continue;
        if (engine::GameObject* const panel = record.panel.Get()) panel->SetActive(true);
        if (engine::GameObject* const button = record.button.Get()) button->SetActive(false);
        return;
    }
}

Category PromotionalPanelsLogic::CheckPanelPriority() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // Without an inventory the text is empty and parses to SetPelmin alone. HeadNotOwned refuses
    // that for want of a head part, so the choice ends at MostPopularPack.
    const std::string priority = inventory ? inventory->storePanelsFeaturePriority() : std::string();
    return ChooseCategory(priority, &PromotionalPanelsLogic::Qualifies);
}

void PromotionalPanelsLogic::DisableAllPanels() const {
    for (const PromotionalPanel& record : m_promotionalPanels) {
        if (engine::GameObject* const panel = record.panel.Get()) panel->SetActive(false);
    }
}
