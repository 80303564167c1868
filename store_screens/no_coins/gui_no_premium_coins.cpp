/*
 * Start turns the missing amount from the extras, the remote start index and the subscription
 * multiplier into one chosen product, and the buy button works only with that product. A purchase
 * then moves through callbacks: the answer opens a result page, closing the success page starts a
 * coroutine, and the coroutine closes the popup and lets a revive screen beneath it continue. The
 * callbacks that return to the page go through an engine::Ref, because the page may be gone by the
 * time they run.
 */
#include "store_screens/no_coins/gui_no_premium_coins.h"

#include <optional>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "engine/core/game_object.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "platform/remote_config/remote_config_reads.h"
#include "screens/revive/a_gui_revive.h"
#include "store_screens/no_coins/no_coins_texts.h"
#include "store_screens/no_coins/pack_store_route.h"
#include "store_screens/no_coins/premium_pack_choice.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/transaction/transaction_texts.h"

namespace {

namespace T = NoCoinsTexts;
using UI::ConstGUI;
using ZK::Store::TovoInventory;

// The revive screen's component when the revive screen is on top.
AGUIRevive* TopRevive() {
    // The screen id is compared before the component search, so the search runs only in the revive
    // screen's own object tree. Null means there is nothing to continue.
    const UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager || manager->currentGUIId() != ConstGUI::revive) return nullptr;
    UI::GUIBase* const top = manager->currentGUI();
    return top ? top->gameObject().GetComponentInChildren<AGUIRevive>() : nullptr;
}

}  // namespace

void GUINoPremiumCoins::Describe(engine::TypeBuilder<GUINoPremiumCoins>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_PremiumCoinsButton", &GUINoPremiumCoins::m_PremiumCoinsButton)
        .Field("m_QuantityText", &GUINoPremiumCoins::m_QuantityText)
        .Field("m_Iapx2Icon", &GUINoPremiumCoins::m_Iapx2Icon)
        .Method("PremiumCoinsButtonOnClick", &GUINoPremiumCoins::PremiumCoinsButtonOnClick)
        .Method("GoStoreButton", &GUINoPremiumCoins::GoStoreButton)
        .Method("ButtonCloseOnClick", &GUINoPremiumCoins::ButtonCloseOnClick)
        .Method("OnCancel", &GUINoPremiumCoins::OnCancel);
}

void GUINoPremiumCoins::Start() {
    GUIBase::Start();
    // Without the extra the missing amount is 0, so the first pack from the start index with a
    // positive amount is taken.
    const float required = GetFloatExtra(std::string(T::kCoinsPremiumRequired), 0.0F);
    const TovoInventory* const inventory = TovoInventory::Instance();
    const bool subscribed = inventory && inventory->GetCurrenctVIPRunnerSubscripted();
    const std::optional<float> multiplier = subscribed ? std::optional<float>(RemoteUtils::iapMultiplier()) : std::nullopt;
    const std::vector<ZK::Store::TovoPremiumCoinsPackProduct*> packs =
        inventory ? inventory->GetAllPremiumProducts() : std::vector<ZK::Store::TovoPremiumCoinsPackProduct*>{};
    // Filled in the order of packs, because the index that Choose returns is used in both lists.
    std::vector<int> quantities;
    quantities.reserve(packs.size());
    for (const auto* const pack : packs) quantities.push_back(pack->quantityCoins());
    // The comparison is strict, so a pack that gives exactly the missing amount is passed over.
    // For quantities 10, 50 and 120, start index 1 and 60 missing, a multiplier of 1.5 makes the
    // second pack 75 and picks index 1; without a multiplier, 50 is too little and index 2 is
    // picked.
    const std::optional<std::size_t> chosen = PremiumPackChoice::Choose(
        quantities, platform::RemoteConfigReads::GetValueLong(T::kRemoteMinPack), required, multiplier);
    premiumProduct = chosen ? packs[*chosen] : nullptr;
    if (engine::ui::MeshText* const quantity = m_QuantityText.Get()) {
        // Uses the same Amount call as the choice, so the label shows the number that was compared
        // with the missing amount.
        quantity->text = chosen ? std::to_string(PremiumPackChoice::Amount(quantities[*chosen], multiplier)) : "";
    }
    // Without a pack there is nothing to buy.
    StoreButtonActions::SetActive(m_PremiumCoinsButton,
                                  premiumProduct && GetBoolExtra(std::string(T::kPremiumButtonAvailable), false));
    StoreButtonActions::SetActive(m_Iapx2Icon, subscribed);
}

void GUINoPremiumCoins::PremiumCoinsButtonOnClick() {
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!premiumProduct || !inventory) return;
    const engine::Ref<GUINoPremiumCoins> self(this);
    inventory->BuyPremiumCoinsIAP(premiumProduct->id(), [self](const bool success) {
        if (!success) {
            StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseFailed);
            return;
        }
        // Looks the page up again when the success page closes, which can be long after the
        // purchase was answered.
        const UI::Action closed = [self] {
            if (GUINoPremiumCoins* const page = self.Get()) page->GuiTransactionSuccessClosed();
        };
        StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseSuccess,
                                     {std::string(TransactionTexts::kCallbackOnClose), closed});
    });
}

// Going through a coroutine lets the success page's close callback return before the next BackUI
// is requested.
void GUINoPremiumCoins::GuiTransactionSuccessClosed() { StartCoroutine(CloseAfterSuccess()); }

engine::Routine GUINoPremiumCoins::CloseAfterSuccess() {
    co_await engine::WaitForSecondsRealtime(T::kCloseAfterSuccessSeconds);
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        // The revive screen is looked up inside the callback, after the popup has closed. Before
        // that the popup is still the current screen and TopRevive would give null.
        manager->BackUI([] {
            if (AGUIRevive* const revive = TopRevive()) revive->ContinueCoinsButtonOnClick();
        });
    }
}

void GUINoPremiumCoins::GoStoreButton() {
    StoreButtonActions::PlayClickSound();
    // When the store is already among the open screens the button goes back instead of opening a
    // second store over it.
    if (PackStoreRoute::StoreOpen()) {
        PackStoreRoute::Close();
    } else {
        PackStoreRoute::ShowStore(T::kRemovedInGame, true);
    }
}

void GUINoPremiumCoins::ButtonCloseOnClick() {
    StoreButtonActions::PlayClickSound();
    PackStoreRoute::Close();
}
