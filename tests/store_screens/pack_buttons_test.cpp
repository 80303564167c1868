/*
 * Tests the store's pack buttons, both inside the open store and as loose objects with hand-set
 * fields. A button for real money waits disabled until a price message for its own product
 * arrives, and then shows price, quantity, any running offer and the doubled look of a
 * subscription. A click ends on a result page, a notice or a window about missing coins, depending
 * on the connection, the product and the stock. Most tests therefore announce prices before
 * opening the store, and set remote values and offers before that point too.
 */
#include <cmath>
#include <functional>
#include <string>

#include "economy/store/iap_product.h"
#include "engine/ui/text.h"
#include "foundation/events/messenger.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "foundation/events/tovo_event.h"
#include "platform/native/internet_reachability.h"
#include "store_fixture.h"
#include "store_screens/coins_pack_button.h"
#include "store_screens/coins_pack_button_for_premium.h"
#include "store_screens/premium_coins_pack_button.h"

namespace storetest {
namespace {

using KxLib::IAP::IAPProduct;

class PackButtons : public StoreTest {
protected:
    // The store is opened on top of the main menu.
    void OpenStore() {
        Open(kMainMenu);
        Open(kStore);
    }
    engine::ui::Button* Buy(const std::string& panel) const { return In<engine::ui::Button>(panel, "BuyButton"); }
    // Stores price and currency in the product before sending the message, because the message
    // carries just the product and listeners read the values from it. This stands for the real
    // store answering for one single product.
    void AnnouncePrice(const std::string& id, const float price) {
        IAPProduct* const product = inventory->FindProductIAP(id);
        product->SetPrice(price);
        product->SetCurrencyCode("EUR");
        Messenger::Broadcast<IAPProduct*>(TovoEvent::InventoryEvents::IapPriceProductUpdated, product);
    }
};

// Walks one button through its states: waiting, a zero price, a real price, and zero again. A zero
// never enables the button, but it does not take back an earlier release either.
TEST_F(PackButtons, PriceAnnouncementsZeroThenPriceThenZero) {
    OpenStore();
    // The original colour comes from the prefab, because the button on screen has already been
    // greyed by the time the store is open.
    const engine::Color original = world->resources()
                                       .LoadTemplate("Prefabs/GUI/Store/CoinsPackButton")
                                       ->transform()
                                       .Find("BuyButton")
                                       ->gameObject()
                                       .GetComponent<engine::ui::Graphic>()
                                       ->color;
    EXPECT_NE(In<engine::ui::Graphic>("CoinsPack1Panel", "BuyButton")->color, original) << "grey while disabled";
    EXPECT_FALSE(Buy("CoinsPack1Panel")->enabled());
    EXPECT_TRUE(Panel("CoinsPack1Panel/Loading")->activeSelf());

    // A zero counts as no price yet: the label shows a dash, the currency stays blank and the
    // button remains disabled.
    AnnouncePrice("coinspack1", 0.0F);
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/CurrencyCode"), "");
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/Price"), "-");
    EXPECT_FALSE(Buy("CoinsPack1Panel")->enabled());

    // The first price above zero releases the button, hides the loading sign and restores the
    // colour. The price is written with two decimals, so 2.5 becomes "2.50".
    AnnouncePrice("coinspack1", 2.5F);
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/CurrencyCode"), "EUR");
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/Price"), "2.50");
    EXPECT_TRUE(Buy("CoinsPack1Panel")->enabled());
    EXPECT_FALSE(Panel("CoinsPack1Panel/Loading")->activeSelf());
    EXPECT_EQ(In<engine::ui::Graphic>("CoinsPack1Panel", "BuyButton")->color, original);
    EXPECT_EQ(In<engine::ui::Graphic>("CoinsPack1Panel", "BuyButton")->material, "");

    AnnouncePrice("coinspack1", 0.0F);
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/Price"), "-");
    EXPECT_TRUE(Buy("CoinsPack1Panel")->enabled()) << "a later 0 does not disable again";
}

TEST_F(PackButtons, AnAnnouncementForAnotherProductChangesNothing) {
    OpenStore();
    // Remembered before the message, so that any rewrite of the label shows up as a difference.
    const std::string quantity = In<engine::ui::Text>("CoinsPack1Panel", "Quantity")->text;
    AnnouncePrice("coinspack2", 3.0F);
    EXPECT_FALSE(Buy("CoinsPack1Panel")->enabled());
    // Still empty and not a dash: a dash would mean that the button had handled the other
    // product's message.
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/Price"), "");
    EXPECT_EQ(In<engine::ui::Text>("CoinsPack1Panel", "Quantity")->text, quantity);
    EXPECT_TRUE(Buy("CoinsPack2Panel")->enabled());
}

TEST_F(PackButtons, QuantityLabelsScaleByTheRemoteMultipliers) {
    prices.Announce();
    OpenStore();
    const auto* const coins = inventory->FindProductIAP<ZK::Store::TovoPackCoinsProduct>("coinspack1");
    EXPECT_EQ(In<engine::ui::Text>("CoinsPack1Panel", "Quantity")->text,
              Language::LanguageUtils::ConvertNumberToCurrency(coins->quantityCoins(), Language::LanguageSettings::currentLanguage()));
    const auto* const premium = inventory->FindProductIAP<ZK::Store::TovoPackCoinsProduct>("premiumCoins1");
    const int q = premium->quantityCoins();
    // Premium quantities are plain digits, while the coin pack above uses the number format of the
    // current language.
    EXPECT_EQ(Label("PremiumCoinsPack1Panel", "Quantity"), std::to_string(q));
    // The doubled label is twice the quantity that the multiplier has already scaled, so a pack
    // showing 150 would show 300 here.
    EXPECT_EQ(Label("PremiumCoinsPack1Panel", "QuantityX2"), std::to_string(static_cast<int>(std::nearbyint(2.0F * q))));
}

TEST_F(PackButtons, BuyingAPackShowsTheResultAndAnUnknownIdFails) {
    prices.Announce();
    OpenStore();
    const float before = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    In<CoinsPackButton>("CoinsPack1Panel")->ButtonOnClick();
    Step();
    EXPECT_GT(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before);
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    // Page 1 is where completed purchases end in these tests; the unknown id further down ends on
    // page 0.
    EXPECT_EQ(TopPage(), 1);
}

TEST_F(PackButtons, PremiumPackWithoutConnectionShowsTheNoticeAndBuysNothing) {
    prices.Announce();
    OpenStore();
    // Cut after the prices are announced and the store is open, so the button is set up normally
    // and the click alone finds no connection.
    platform::InternetReachability::Current().SetReachable(false);
    const float before = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    In<PremiumCoinsPackButton>("PremiumCoinsPack1Panel")->ButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kPopupGeneric);
    EXPECT_EQ(TopPage(), 0);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), before);
}

TEST_F(PackButtons, MostPopularBadgeFollowsTheRemotePack) {
    // Set before the store opens, because the panels pick their badge from this id while they are
    // being set up.
    SetRemote({{"premium_pack_most_popular", "premiumCoins2"}});
    OpenStore();
    EXPECT_FALSE(Panel("PremiumCoinsPack1Panel/MostPopular")->activeSelf());
    EXPECT_TRUE(Panel("PremiumCoinsPack2Panel/MostPopular")->activeSelf());
    EXPECT_TRUE(Panel("PremiumCoinsPack2Panel/MostPopularGlow")->activeSelf());
}

TEST_F(PackButtons, AnOfferContainingTheStoreIdSellsTheOfferProductUntilItIsBought) {
    prices.Announce();
    OfferManager* const offers = OfferManager::Instance();
    // The duration is in minutes: 3600 are two and a half days, far more than the test's few steps
    // use up.
    offers->AddOffer("premiumCoins1", 3600.0);
    offers->StartOffer("premiumCoins1");
    OpenStore();
    auto* const button = In<PremiumCoinsPackButton>("PremiumCoinsPack1Panel");
    ASSERT_NE(button->productOffer(), nullptr);
    EXPECT_TRUE(button->IsOfferNow());
    EXPECT_TRUE(Panel("PremiumCoinsPack1Panel/OfferPanel")->activeSelf());
    // While the offer runs, the button sells the offer product, so the expected price is looked up
    // through that product's id and not through the store id.
    const IAPProduct* const offer = inventory->FindProductIAP(button->productOffer()->id());
    EXPECT_EQ(Label("PremiumCoinsPack1Panel", "BuyButton/Price"),
              Language::LanguageUtils::ConvertNumberToCurrency(offer->price(), Language::LanguageSettings::currentLanguage()));
    // The remaining time is written during an update, so one step is needed before the label can
    // be read.
    Step();
    EXPECT_NE(Label("PremiumCoinsPack1Panel", "OfferPanel/Time"), "");

    // Buying ends the offer: the button drops its offer panel, returns to the regular product's
    // price and the manager no longer holds the offer.
    button->ButtonOnClick();
    Step();
    EXPECT_FALSE(Panel("PremiumCoinsPack1Panel/OfferPanel")->activeSelf());
    EXPECT_EQ(Label("PremiumCoinsPack1Panel", "BuyButton/Price"),
              Language::LanguageUtils::ConvertNumberToCurrency(inventory->FindProductIAP("premiumCoins1")->price(),
                                                               Language::LanguageSettings::currentLanguage()));
    EXPECT_FALSE(offers->Contains("premiumCoins1")) << offers->GetOffers().size();
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), 1);
}

TEST_F(PackButtons, AnyOfferWhoseIdContainsTheStoreIdCounts) {
    prices.Announce();
    // The match is by substring: "coinspack1x" contains "coinspack1" but not "coinspack2". New ids
    // need care for this reason, since an offer named "coinspack10" would also count for the first
    // pack.
    OfferManager::Instance()->AddOffer("coinspack1x", 3600.0);
    OpenStore();
    EXPECT_TRUE(In<CoinsPackButton>("CoinsPack1Panel")->IsOfferNow());
    EXPECT_TRUE(Panel("CoinsPack1Panel/OfferPanel")->activeSelf());
    EXPECT_FALSE(In<CoinsPackButton>("CoinsPack2Panel")->IsOfferNow());
    EXPECT_FALSE(Panel("CoinsPack2Panel/OfferPanel")->activeSelf());
}

// The panels are already built when the subscription arrives, so the change must reach them while
// the store stays open.
TEST_F(PackButtons, SubscriptionBoughtWhileOpenSwitchesToTheDoubledLook) {
    prices.Announce();
    OpenStore();
    EXPECT_FALSE(Panel("PremiumCoinsPack1Panel/Iapx2")->activeSelf());
    inventory->BuyVipRunnerSubcriptionIap("subscrip1", {});
    Step(2);
    EXPECT_TRUE(Panel("PremiumCoinsPack1Panel/Iapx2")->activeSelf());
    // The doubled look also moves the normal quantity label, so its position is part of the
    // switch.
    EXPECT_FLOAT_EQ(Panel("PremiumCoinsPack1Panel/Quantity")->transform().localPosition().x, -60.0F);
}

// This bundle is paid for in premium coins, not real money, so no price message is needed and the
// label is filled when the store opens.
TEST_F(PackButtons, PremiumBundleShowsPriceAndAmountAndBuysWithPremiumCoins) {
    OpenStore();
    const auto* const bundle = inventory->GetPremiumProduct("coinsPack1Premium");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(Label("Coinspack1PremiumPanel", "BuyButton/Price"),
              Language::LanguageUtils::ConvertNumberToCurrency(static_cast<int>(bundle->GetPrice(CurrencyType::premiumCoin)),
                                                               Language::LanguageSettings::currentLanguage()));
    // The amount comes from the bundle's first currency entry, so the bundle must have at least
    // one; front() on an empty list is undefined.
    EXPECT_EQ(Label("Coinspack1PremiumPanel", "Quantity"),
              Language::LanguageUtils::ConvertNumberToCurrency(static_cast<int>(bundle->currencies().front().value()),
                                                               Language::LanguageSettings::currentLanguage()));
    In<CoinsPackButtonForPremium>("Coinspack1PremiumPanel")->ButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kNoCoins) << "no premium coins yet";
    EXPECT_EQ(TopPage(), 1);
    // The window about missing coins has to go before the second click, so that the final check
    // sees what that click opened.
    CloseTop();
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 100000.0F);
    In<CoinsPackButtonForPremium>("Coinspack1PremiumPanel")->ButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), 1);
}


// A button of its own on a fresh object, fields set before it wakes.
template <class T>
T* MakeButton(engine::World& world, const std::function<void(T&, engine::GameObject&)>& setup) {
    engine::GameObject* const object = world.CreateGameObject("Loose");
    // The object is inactive while the component is added and set up, so its start-up code runs at
    // the activation below and finds the fields already filled.
    object->SetActive(false);
    T* const button = object->AddComponent<T>();
    setup(*button, *object);
    object->SetActive(true);
    return button;
}

// The name matters: tests find the label again through its path below the parent. The returned
// pointer belongs to the child object.
engine::ui::MeshText* Child(engine::GameObject& parent, const std::string& name, const std::string& text) {
    engine::GameObject* const child = parent.world().CreateGameObject(name);
    child->transform().SetParent(&parent.transform(), false);
    auto* const label = child->AddComponent<engine::ui::MeshText>();
    label->text = text;
    return label;
}

TEST_F(PackButtons, UnknownStoreIdStaysClickableAndItsPurchaseFails) {
    Open(kMainMenu);
    engine::ui::Button* ui = nullptr;
    auto* const button = MakeButton<CoinsPackButton>(*world, [&](CoinsPackButton& b, engine::GameObject& object) {
        // The UI button is created here and handed to the disabler, which lets the test see
        // whether the pack button switches it off.
        ui = object.AddComponent<engine::ui::Button>();
        IAPButtonDisabler disabler;
        disabler.m_Button = engine::Ref<engine::ui::Button>(ui);
        SetField(b, "m_storeId", std::string("noSuchPack"));
        SetField(b, "m_ButtonDisabler", disabler);
        // The text "editor" is a marker. If it is still there after a step, the button has written
        // no price for the product it could not find.
        SetField(b, "m_PriceText", engine::Ref<engine::ui::MeshText>(Child(object, "Price", "editor")));
    });
    Step();
    // With no product there is no price to wait for, so the button is not disabled, and the click
    // below can reach the failure page.
    EXPECT_TRUE(ui->enabled());
    EXPECT_EQ(button->gameObject().transform().Find("Price")->gameObject().GetComponent<engine::ui::MeshText>()->text,
              "editor");
    button->ButtonOnClick();
    Step();
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), 0);
}

TEST_F(PackButtons, UnknownBundleLeavesItsLabelsEmptyAndTheClickOnlySounds) {
    Open(kMainMenu);
    engine::ui::MeshText* price = nullptr;
    engine::ui::MeshText* quantity = nullptr;
    auto* const button =
        MakeButton<CoinsPackButtonForPremium>(*world, [&](CoinsPackButtonForPremium& b, engine::GameObject& object) {
            // The pointers are kept outside the setup, so the labels can be read directly after
            // the step.
            price = Child(object, "Price", "");
            quantity = Child(object, "Quantity", "");
            SetField(b, "m_productId", std::string("noSuchBundle"));
            SetField(b, "m_PriceText", engine::Ref<engine::ui::MeshText>(price));
            SetField(b, "m_QuantityText", engine::Ref<engine::ui::MeshText>(quantity));
        });
    Step();
    // The lookup gives null, and both the label code and the click have to cope with that.
    EXPECT_EQ(button->product(), nullptr);
    EXPECT_EQ(price->text, "");
    EXPECT_EQ(quantity->text, "");
    button->ButtonOnClick();
    Step(3);
    // No window opened: neither a result page nor the one about missing coins, although the player
    // has bought nothing.
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
}

}  // namespace
}  // namespace storetest
