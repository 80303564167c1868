/*
 * Keeps the ticket button's count, visibility and animations in step with the ticket stock. Stock
 * events refresh the count and can play the hiding animation, while showing is left to the
 * Indicator coroutine, which is restarted when the main menu gains focus. A daily subscription
 * grant is already part of the stock, so m_Subtract holds it back from the label until Indicator
 * has played the adding animation. If Start doesn't find the ticket product, the button is never
 * shown and ignores clicks.
 */
#include "store_screens/main_menu_ticket_button.h"

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_subscription_product.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_clip_states.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/number_text.h"
#include "gui/language/components/tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/menu/gui_main_menu.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = StoreScreensTexts;
using ZK::Store::TovoInventory;
using ZK::Store::TovoSubscriptionProduct;

// Built again for the removal in OnDestroy, so both calls must bind the same method and button.
Callback<KxLib::Store::Product*> StockHandler(MainMenuTicketButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&MainMenuTicketButton::OnProductStockChanged>(button);
}

TovoSubscriptionProduct* ActiveSubscription() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory ? inventory->GetCurrenctVIPRunnerSubscripted() : nullptr;
}

// "{0} +{1}" of the VIP title without its dots and the tickets added.
std::string NewTicketText(const int added) {
    std::string title = Language::LanguageSettings::GetString(T::kVipTitleId);
    std::erase(title, '.');
    const std::string count = std::to_string(added);
    return engine::FormatText(T::kNewTicketFormat, {title, count});
}

}  // namespace

void MainMenuTicketButton::Describe(engine::TypeBuilder<MainMenuTicketButton>& type) {
    type.Field("m_QuantityText", &MainMenuTicketButton::m_QuantityText)
        .Field("m_NewTicketText", &MainMenuTicketButton::m_NewTicketText)
        .Field("m_Animators", &MainMenuTicketButton::m_Animators)
        .Field("m_AddTicketText", &MainMenuTicketButton::m_AddTicketText)
        .Method("TicketButtonOnClick", &MainMenuTicketButton::TicketButtonOnClick);
}

void MainMenuTicketButton::Start() {
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductStockChanged, StockHandler(this));
    // Lets OnDestroy skip the removal when Start never ran.
    m_listens = true;
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_TicketRandomProduct = inventory ? inventory->FindProduct(T::kPrizeTicket) : nullptr;
    if (ZK::UI::GUIMainMenu* const menu = gameObject().GetComponentInParent<ZK::UI::GUIMainMenu>()) {
        m_GUIMainMenu = menu;
        // The menu keeps this handler, so it holds a Ref rather than a bare pointer and does
        // nothing once the button is gone.
        const engine::Ref<MainMenuTicketButton> self(this);
        menu->onFocus = [self] {
            if (MainMenuTicketButton* const button = self.Get()) button->MainMenuOnFocus();
        };
    }
    StoreButtonActions::SetActive(m_AddTicketText, false);
}

void MainMenuTicketButton::OnDestroy() {
    if (m_listens) Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductStockChanged, StockHandler(this));
}

void MainMenuTicketButton::TicketButtonOnClick() {
    if (!m_IsShowed || !TicketOwned()) return;
    StoreButtonActions::PlayClickSound();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ShowPopup(UI::ConstGUI::ticketRandom, {std::string(T::kReopenAvailableKey), true});
    }
}

void MainMenuTicketButton::OnProductStockChanged(KxLib::Store::Product* const product) {
    if (!product) return;
    // Matched by id, so a different object for the same ticket product counts too.
    if (m_TicketRandomProduct && product->id() == m_TicketRandomProduct->id()) {
        // The last ticket is gone. Clearing m_IsShowed lets a later Indicator run play the
        // entrance again; a ticket gained here only updates the count.
        if (m_IsShowed && !product->IsBought()) {
            Play(T::kTicketOut);
            m_IsShowed = false;
        }
        RefreshCount();
    } else if (product->id().find(T::kSubscriptionIdPart) != std::string::npos) {
        StartCoroutine(TakeDailyGrant());
    }
}

void MainMenuTicketButton::MainMenuOnFocus() {
    // Stops a run still waiting, so two of them don't animate the button at once.
    if (m_indicator.IsRunning()) StopCoroutine(m_indicator);
    m_indicator = {};
    // Nothing starts while the object is inactive; the next focus tries again.
    if (gameObject().activeInHierarchy()) m_indicator = StartCoroutine(Indicator());
}

void MainMenuTicketButton::Play(const std::string_view animationName) {
    for (const engine::Ref<engine::Animator>& ref : m_Animators) {
        if (engine::Animator* const animator = ref.Get()) engine::PlayClipStates(*animator, animationName, m_clipNames);
    }
}

engine::Routine MainMenuTicketButton::TakeDailyGrant() {
    // Polls once a frame, since the stock event can arrive while no subscription is active yet.
    // The grant is then held back from the count until Indicator adds it.
    TovoSubscriptionProduct* subscription = nullptr;
    while (!(subscription = ActiveSubscription())) co_await engine::WaitForNextFrame();
    m_Subtract = subscription->dailyProductsGiven();
    RefreshCount();
}

engine::Routine MainMenuTicketButton::Indicator() {
    co_await engine::WaitForSeconds(T::kTicketShowSeconds);
    TovoSubscriptionProduct* const subscription = ActiveSubscription();
    if (!TicketOwned()) {
        m_indicator = {};
        co_return;
    }
    RefreshCount();
    if (subscription) {
        if (subscription->dailyProductsGiven() > 0) {
            m_Subtract = subscription->dailyProductsGiven();
            if (TMSettings* const text = m_NewTicketText.Get()) text->SetText(NewTicketText(m_Subtract));
        }
        StoreButtonActions::SetActive(m_AddTicketText, false);
    } else if (m_IsShowed) {
        // No subscription and already on screen: there is nothing to show or add.
        m_indicator = {};
        co_return;
    }
    if (!m_IsShowed) {
        Show();
        // Gives the entrance time to play before the adding animation begins.
        co_await engine::WaitForSeconds(T::kTicketShowSeconds);
    }
    // Without a fresh grant the run ends here, after showing the button if it was hidden.
    if (!subscription || subscription->dailyProductsGiven() <= 0) {
        m_indicator = {};
        co_return;
    }
    // Counts the day's tickets in once: the grant is spent here.
    StoreButtonActions::SetActive(m_AddTicketText, true);
    Play(T::kTicketAdd);
    subscription->SetDailyProductsGiven(0);
    co_await engine::WaitForSeconds(T::kTicketAddSeconds);
    m_Subtract = 0;
    RefreshCount();
    m_indicator = {};
}

void MainMenuTicketButton::RefreshCount() const {
    engine::ui::MeshText* const label = m_QuantityText.Get();
    if (!label || !m_TicketRandomProduct) return;
    // With 5 in stock and a grant of 3 held back, the label shows 2; once m_Subtract is 0 it shows
    // 5.
    label->text = NumberText::FormatFloat(m_TicketRandomProduct->stock() - static_cast<float>(m_Subtract));
}

bool MainMenuTicketButton::TicketOwned() const { return m_TicketRandomProduct && m_TicketRandomProduct->IsBought(); }

void MainMenuTicketButton::Show() {
    Play(T::kTicketIn);
    m_IsShowed = true;
}
