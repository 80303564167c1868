/*
 * Drives one item button of the customisation store from product lookup to purchase.
 * SettingProduct must come first: it fills the id, product and currencies that the other methods
 * read. UpdateGui then turns stock, gift flag and held tokens into one visual state, and a buy
 * click either opens a set popup or asks the inventory to buy, with the result arriving in Bought.
 * A successful purchase or a select click ends in ItemSelected on the page, which is looked up
 * through the parents on first use and then kept.
 */
#include "store_screens/custom/button_store_custom_base.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_product.h"
#include "economy/store/entry_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/social/tovo_facebook_manager.h"
#include "store_screens/custom/store_custom_icons.h"
#include "store_screens/custom/store_custom_popup.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/store_button_actions.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;
using Store::TovoInventory;

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (engine::GameObject* const live = object.Get()) live->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Button>& button, const bool shown) {
    if (engine::ui::Button* const live = button.Get()) live->gameObject().SetActive(shown);
}

void Bind(const engine::Ref<engine::ui::Button>& button, std::function<void()> handler) {
    if (engine::ui::Button* const live = button.Get()) live->onClick.AddListener(std::move(handler));
}

using StoreCustomPopup::ShowPopupPage;

}  // namespace

// The three buy buttons share one handler. ButtonBuyOnClick is virtual, so an override in a
// derived button also serves the clicks bound here.
void ButtonStoreCustomCore::Start() {
    Bind(m_buttonBuy, [this] { ButtonBuyOnClick(); });
    Bind(m_buyButtonSecondary, [this] { ButtonBuyOnClick(); });
    Bind(m_buttonFree, [this] { ButtonBuyOnClick(); });
    Bind(m_buttonSelect, [this] { ButtonSelectOnClick(); });
    Bind(m_buttonFacebookGift, [this] { ButtonFacebookOnClick(); });
}

HorizontalScrollSnap* ButtonStoreCustomCore::scrollSnap() {
    if (!m_scrollSnap) m_scrollSnap = gameObject().GetComponentInParent<HorizontalScrollSnap>();
    return m_scrollSnap.Get();
}

IGUICustomStore* ButtonStoreCustomCore::_interface() {
    // The page is found by its interface but held as an engine::Component reference, hence the
    // cast on the way in and the cast back on return. While nothing is found the reference stays
    // empty and the next call searches again.
    if (!m_interface) m_interface = dynamic_cast<engine::Component*>(gameObject().GetComponentInParent<IGUICustomStore>());
    return dynamic_cast<IGUICustomStore*>(m_interface.Get());
}

void ButtonStoreCustomCore::SettingProduct(const std::string& id) {
    m_id = id;
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_product = inventory ? inventory->FindProduct<Store::TovoProduct>(id) : nullptr;
    const auto* const prices = m_product ? &m_product->priceDefinitions() : nullptr;
    // The first price sets the primary currency and the second, if there is one, the secondary.
    // Without a product or prices the primary falls back to virtualCoin, and CurrencyType::max
    // stands for "no second currency", so one price entry gives that currency plus max.
    m_currencyPrimary = prices && !prices->empty() ? prices->front().currencyType() : CurrencyType::virtualCoin;
    m_currencySecondary = prices && prices->size() >= 2 ? (*prices)[1].currencyType() : CurrencyType::max;
    StoreCustomIcons::Show(m_currencyIconImage.Get(),
                           StoreCustomIcons::Find(m_currencyIconsUI.Get(), CurrencyTypeName(m_currencyPrimary)));
}

bool ButtonStoreCustomCore::HoldsSecondary() const {
    // Tests the marker first, so max is not passed to the stock lookup as if it were a currency.
    if (m_currencySecondary == CurrencyType::max) return false;
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory && inventory->GetCurrencyStock(m_currencySecondary) > 0.0f;
}

bool ButtonStoreCustomCore::SpecialSetPart() const {
    // Matches by substring, so an id counts as a part of a special set wherever the set's name
    // stands in it.
    return m_id.find(T::tuskoSetId) != std::string::npos || m_id.find(T::pelminSetId) != std::string::npos;
}

void ButtonStoreCustomCore::UpdateGui(const bool isEquipped) {
    if (!m_product) return;
    const bool owned = m_product->stock() > 0.0f;
    // Parts of a special set not yet owned skip the rules below: they show the free display and
    // the secondary buy button with the price panel hidden, whatever tokens are held or gift flag
    // is set. Clicking that button reaches OpenSpecialSet through ButtonBuyOnClick.
    if (m_product->stock() < 1.0f && SpecialSetPart()) {
        SetShown(m_freeDisplay, true);
        SetShown(m_buyButtonSecondary, true);
        if (engine::ui::MeshText* const price = m_priceText.Get()) {
            if (engine::Transform* const panel = price->transform().parent()) panel->gameObject().SetActive(false);
        }
        SetShown(m_buttonSelect, false);
        SetShown(m_buttonSelected, false);
        SetShown(m_buttonBuy, false);
        SetShown(m_buttonFacebookGift, false);
        SetShown(m_buttonFree, false);
        return;
    }
    const bool token = HoldsSecondary();
    const bool gift = m_product->facebookGift();
    // Owned beats gift, and gift beats a held token. An unowned item with a token held shows only
    // the free button; if it is a gift as well, it shows the gift button and free display instead.
    // An item with stock 1 shows select or selected, depending on isEquipped.
    const bool forSale = !token && !owned && !gift;
    if (engine::ui::MeshText* const price = m_priceText.Get()) {
        // The text's parent is switched rather than the text itself, so whatever else sits in that
        // panel goes with the price.
        if (engine::Transform* const panel = price->transform().parent()) panel->gameObject().SetActive(forSale);
        if (forSale) price->text = KxLib::Store::EntryText::FormatFloat(m_product->GetPrice(m_currencyPrimary));
    }
    SetShown(m_buttonBuy, forSale);
    SetShown(m_buttonFree, token && !owned && !gift);
    // Hidden in each ordinary state, which also clears it after the special-set state above once
    // the part is owned.
    SetShown(m_buyButtonSecondary, false);
    SetShown(m_buttonSelect, owned && !isEquipped);
    SetShown(m_buttonSelected, owned && isEquipped);
    SetShown(m_freeDisplay, gift && !owned);
    SetShown(m_buttonFacebookGift, gift && !owned);
}

void ButtonStoreCustomCore::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {
    // The card's place among its siblings is its screen number in the list, so the event data is
    // not needed and callers can pass an empty event.
    if (HorizontalScrollSnap* const list = scrollSnap()) list->GoToScreen(transform().GetSiblingIndex());
}

bool ButtonStoreCustomCore::InputBlocked() {
    const IGUICustomStore* const page = _interface();
    return !page || !page->inputActive();
}

bool ButtonStoreCustomCore::OpenSpecialSet() const {
    if (!m_product || m_product->stock() >= 1.0f) return false;
    CharacterCustomizationSet set = CharacterCustomizationSet::None;
    int page = 0;
    if (m_id.find(T::tuskoSetId) != std::string::npos) {
        set = CharacterCustomizationSet::Tusko;
        page = ConstGUI::Sets::buyTuskoSet;
    } else if (m_id.find(T::pelminSetId) != std::string::npos) {
        set = CharacterCustomizationSet::Pelmin;
        page = ConstGUI::Sets::buyPelminSet;
    } else {
        return false;
    }
    // The popup receives the set and its products as extras; without an inventory the product list
    // is empty. Returning true tells ButtonBuyOnClick that the click is dealt with and that no
    // purchase must follow.
    const TovoInventory* const inventory = TovoInventory::Instance();
    ShowPopupPage(ConstGUI::sets, page,
                  ExtraPairs{std::string(T::kSetType), set, std::string(T::kProducts),
                             inventory ? inventory->GetCharacterCustomizationSetProducts(set) : TovoInventory::PartList{}});
    return true;
}

void ButtonStoreCustomCore::ButtonBuyOnClick() {
    if (InputBlocked()) return;
    if (OpenSpecialSet()) return;
    // One held token is enough to pay with the secondary currency: with a token stock of 1 the
    // purchase uses it, with 0 it uses the primary currency.
    const CurrencyType currency = HoldsSecondary() ? m_currencySecondary : m_currencyPrimary;
    engine::ui::PointerEventData click;
    OnPointerClick(click);
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    // The result may arrive after this button is gone, so the callback tests this reference before
    // it touches any member.
    const engine::Ref<engine::Component> self(this);
    // The currency is captured with the callback because a new HoldsSecondary call at that point
    // could answer differently, and the failure popup must match the currency actually tried.
    inventory->BuyProductNoIAP(m_id, currency,
                               [self, this, currency](const KxLib::Store::TransactionVirtual& transaction, const bool success) {
                                   if (self) Bought(transaction, success, currency);
                               });
}

void ButtonStoreCustomCore::Bought(const KxLib::Store::TransactionVirtual& transaction, const bool success,
                                   const CurrencyType currency) {
    if (!success) {
        BuyFailed(transaction, currency);
        return;
    }
    PlayBuyComplete();
    engine::ui::PointerEventData click;
    OnPointerClick(click);
    if (IGUICustomStore* const page = _interface()) page->ItemSelected(m_id);
}

// Picks the popup by the currency tried. Coins open the coins page; premium coins open one of two
// pages, chosen by a remote config flag, and both receive the transaction's price. A failure in
// another currency, such as a token, opens no popup.
void ButtonStoreCustomCore::BuyFailed(const KxLib::Store::TransactionVirtual& transaction,
                                      const CurrencyType currency) const {
    if (currency == CurrencyType::virtualCoin) {
        ShowNoCoins(ConstGUI::NoCoins::noAvailableCoins, {});
    } else if (currency == CurrencyType::premiumCoin &&
               platform::RemoteConfigReads::GetValueBool(T::kBuyPremiumDirect)) {
        ShowNoCoins(ConstGUI::NoCoins::noPremiumAvailable,
                    ExtraPairs{std::string(T::kProductCurrency), CurrencyType::premiumCoin,
                               std::string(T::kPremiumButtonAvailable), true, std::string(T::kCoinsPremiumRequired),
                               transaction.price});
    } else if (currency == CurrencyType::premiumCoin) {
        ShowNoCoins(ConstGUI::NoCoins::noAvailableGems,
                    ExtraPairs{std::string(T::kForceRewardOff), true, std::string(T::kProductPrice), transaction.price,
                               std::string(T::kProductCurrency), CurrencyType::premiumCoin, std::string(T::kInGamePopUp),
                               true});
    }
}

void ButtonStoreCustomCore::ShowNoCoins(const int page, const ExtraPairs& extras) {
    ShowPopupPage(ConstGUI::noCoins, page, extras);
}

void ButtonStoreCustomCore::PlayBuyComplete() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayBuyComplete();
}

void ButtonStoreCustomCore::ButtonSelectOnClick() {
    StoreButtonActions::PlayClickSound();
    engine::ui::PointerEventData click;
    OnPointerClick(click);
    // The button does not change its own state here; it reports its id and leaves the selection to
    // the page.
    if (IGUICustomStore* const page = _interface()) page->ItemSelected(m_id);
}

void ButtonStoreCustomCore::ButtonFacebookOnClick() {
    auto* const facebook = Facebook::TovoFacebookManager::Instance();
    if (!facebook) return;
    const engine::Ref<engine::Component> self(this);
    // After a successful login the button is redrawn from the product's current stock and equipped
    // flag. The reference guards against the button being gone by then, and a failed login leaves
    // the display as it was.
    facebook->Login([self, this](const bool success) {
        if (self && success && m_product) UpdateGui(m_product->equipped());
    });
}

}  // namespace ZK::UI
