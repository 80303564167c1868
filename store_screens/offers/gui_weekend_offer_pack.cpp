/*
 * Runs the offer page for the weekend pack handed over in the "product" extra. Start reads that
 * product, subscribes to its price and shows the reward panel whose category matches the product
 * id. The discount, the old price and the purchase event are all looked up by the same id. Without
 * a product, a press of the buy button only plays the click. After a purchase attempt the
 * container closes, and its callback picks the result page.
 */
#include "store_screens/offers/gui_weekend_offer_pack.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;
using UI::ConstGUI;

constexpr std::string_view kNoWeekendPack = "GUI_WeekendOfferPack - the page was opened without a weekend pack";

void SendPackEvent(const std::string_view pattern, const WeekendOfferPacks category) {
    // Empty has no event, so an id that names no weekend pack is not reported.
    if (category == WeekendOfferPacks::Empty) return;
    // The enum's number fills "{0}": value 2 gives "weekend_offer_2_showed". Renumbering the enum
    // would therefore rename the events.
    StoreButtonActions::LogEvent(engine::FormatText(pattern, {std::to_string(static_cast<int>(category))}));
}

}  // namespace

void GUI_WeekendOfferPack::Describe(engine::TypeBuilder<GUI_WeekendOfferPack>& type) {
    type.Base<AOfferPage>().Field("rewardPanels", &GUI_WeekendOfferPack::rewardPanels);
}

void GUI_WeekendOfferPack::Start() {
    GUIBase::Start();
    m_weekendOffer = GetObjectExtra<ZK::Store::TovoIAPProduct*>(std::string(T::kProductKey), nullptr);
    if (!m_weekendOffer) engine::Log::Warning(kNoWeekendPack);
    ListenForPrice(m_weekendOffer);
    ActivatePanel();
}

void GUI_WeekendOfferPack::Focus() {
    GUIBase::Focus();
    StoreButtonActions::PlayAnimation(gameObject(), T::kWeekendIdle);
}

void GUI_WeekendOfferPack::ActivatePanel() {
    // Every panel is switched off first, so one that was already active cannot stay visible beside
    // the chosen one.
    for (const WeekendOfferRewardPanel& entry : rewardPanels) {
        if (GUIWeekendOfferRewards* const panel = entry.panel.Get()) panel->Deactivate();
    }
    const WeekendOfferPacks category = WeekendOfferPackNames::FromName(PricedId());
    for (const WeekendOfferRewardPanel& entry : rewardPanels) {
        if (entry.category != category) continue;
        if (GUIWeekendOfferRewards* const panel = entry.panel.Get()) panel->Activate();
        // The first entry of a category wins; a later duplicate stays hidden.
        break;
    }
    SendShowedAnalytics(category);
}

void GUI_WeekendOfferPack::BuyButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    if (m_weekendOffer) BuyPackAfterWait(m_weekendOffer->id());
}

void GUI_WeekendOfferPack::SendShowedAnalytics(const WeekendOfferPacks category) {
    SendPackEvent(T::kWeekendShowedEvent, category);
}

void GUI_WeekendOfferPack::SendPurchasedAnalytics(const std::string& id) {
    SendPackEvent(T::kWeekendPurchasedEvent, WeekendOfferPackNames::FromName(id));
}

std::string GUI_WeekendOfferPack::PricedId() const { return m_weekendOffer ? m_weekendOffer->id() : std::string(); }

std::optional<float> GUI_WeekendOfferPack::OldPrice(const float price) const {
    const std::optional<int> discount = OfferPrices::WeekendDiscount(PricedId());
    // A price of 4 with a discount of 60 gives about 10; a pack without a discount has no old
    // price.
    return discount ? OfferPrices::DiscountedFrom(price, *discount) : std::nullopt;
}

void GUI_WeekendOfferPack::OnPurchased(const bool success) {
    const std::string id = PricedId();
    KxLib::IAP::IAPProduct* const product = m_weekendOffer;
    // The callback captures copies and not the page itself, so it can run without touching a page
    // that is already closed.
    CloseContainer([success, id, product] {
        if (!success) {
            StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseFailed);
            return;
        }
        SendPurchasedAnalytics(id);
        const WeekendOfferPacks pack = WeekendOfferPackNames::FromName(id);
        // Packs 1 and 3 get the plain success page; other ids go on to the page that receives the
        // product.
        if (pack == WeekendOfferPacks::WeekendOfferPack1 || pack == WeekendOfferPacks::WeekendOfferPack3) {
            StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseSuccess);
            return;
        }
        StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::starterpackPuchased,
                                     {std::string(T::kProductKey), product});
    });
}
