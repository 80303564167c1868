/*
 * Drives the store's one-time offer button. Start hides the button if the offer is inactive;
 * otherwise it takes the end date, checks the pack's stock and listens for purchases. Update
 * rewrites the count-down from the stored end date, and a purchase of this button's product runs
 * the visibility check again.
 */
#include "store_screens/one_time_offer_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {
using engine::Clock;

// Adding and removing each build a new handler, so both must bind the same method and the same
// button for the removal to find its match.
Callback<KxLib::Store::Product*> PurchaseHandler(OneTimeOfferButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&OneTimeOfferButton::ProductPurchasedCallback>(button);
}

std::string WithCount(const std::string_view pattern, const std::int64_t count) {
    const std::string number = std::to_string(count);
    return engine::FormatText(pattern, {number});
}

}  // namespace

void OneTimeOfferButton::Describe(engine::TypeBuilder<OneTimeOfferButton>& type) { type.Base<AIAPButton>(); }

// Integer division keeps whole units, and the remainders by 24 and 60 strip the larger ones: 1 day
// 5 hours gives "1d", 59 seconds give 0 minutes and so "0s". A negative span has no part above
// zero and also ends at "0s".
std::string OneTimeOfferButton::ShortCountdown(const std::int64_t spanTicks) {
    const std::int64_t days = spanTicks / Clock::kTicksPerDay;
    const std::int64_t hours = spanTicks / Clock::kTicksPerHour % 24;
    const std::int64_t minutes = spanTicks / Clock::kTicksPerMinute % 60;
    if (days > 0) return WithCount(OfferTexts::kShortDays, days);
    if (hours > 0) return WithCount(OfferTexts::kShortHours, hours);
    if (minutes <= 0) return std::string(OfferTexts::kShortNone);
    return WithCount(OfferTexts::kShortMinutes, minutes);
}

void OneTimeOfferButton::Start() {
    AIAPButton::Start();
    if (!GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack()) {
        gameObject().SetActive(false);
        // Leaves before the listener is added, so m_isListeningPurchases stays false and OnDestroy
        // has nothing to remove.
        return;
    }
    m_DateToFinishOffer = GUI_OneTimeOfferPack::GetDateToFinish();
    CheckButtonState();
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    m_isListeningPurchases = true;
}

// End and current time are both in ticks; the span turns negative once the end has passed.
void OneTimeOfferButton::Update() { UpdateCustomTimer(m_DateToFinishOffer - Clock::NowTicks()); }

void OneTimeOfferButton::OnDestroy() {
    if (m_isListeningPurchases) Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    AIAPButton::OnDestroy();
}

void OneTimeOfferButton::CheckButtonState() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const product = inventory ? inventory->FindProductIAP(m_storeId) : nullptr;
    // A stock of 0 means the pack is not owned yet. A missing inventory or an unknown store id
    // hides the button as well.
    gameObject().SetActive(product && product->stock() == 0.0F && GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack());
}

void OneTimeOfferButton::UpdateCustomTimer(const std::int64_t spanTicks) {
    if (engine::ui::MeshText* const label = m_TimeText.Get()) label->text = ShortCountdown(spanTicks);
}

void OneTimeOfferButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    StoreButtonActions::ShowPage(UI::ConstGUI::push, UI::ConstGUI::Push::OneTimeOfferPack, {std::string(OfferTexts::kIsStoreKey), true});
}

void OneTimeOfferButton::ProductPurchasedCallback(KxLib::Store::Product* const product) {
    // The event reports purchases of other products too, so the id is compared first.
    if (product && product->id() == m_storeId) CheckButtonState();
}
