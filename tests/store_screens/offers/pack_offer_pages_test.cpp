/*
 * Drives the starter, coins, weekend and one-time pages from opening through purchase to the
 * result page. Opening a page can itself start an offer, and the extras passed along carry the
 * product, the way in and the callback for closing. Most purchases stay pending until the test
 * finishes them, while the coins page completes within a few steps. Store prices and ending offers
 * reach an open page as messages, so several tests change the product or offer first and then look
 * at what the page shows.
 */
#include <string>
#include <vector>

#include "economy/offers/offer_manager.h"
#include "economy/products/tovo_pack_coins_product.h"
#include "economy/store/iap_product.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "offer_pages_fixture.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/offers/gui_push_coins_pack.h"
#include "store_screens/offers/gui_push_starter_pack.h"
#include "store_screens/offers/gui_weekend_offer_pack.h"

namespace storetest {
namespace {

using UI::ConstGUI;

// Counts the starter-pack reminders and the days each announced.
struct ReminderLog {
    std::vector<int> days;
    // The handler captures this, so a log must not be copied or moved while it is listening.
    // Keeping it as a member lets Listen and Stop pass the same handler.
    Callback<int> handler = Callback<int>::Bind(this, [this](const int d) { days.push_back(d); });
    void Listen() const { Messenger::AddListener(TovoEvent::NotificationEvents::StarterPack, handler); }
    // Must run before the log goes out of scope, or the messenger would keep a handler pointing at
    // a destroyed object.
    void Stop() const { Messenger::RemoveListener(TovoEvent::NotificationEvents::StarterPack, handler); }
};

// Opening the page for one starter pack starts the other waiting starter offer as well, which is
// why two reminders arrive.
TEST_F(OfferPagesTest, StarterPackPageStartsEveryStarterOfferShowsContentsAndBuysOnce) {
    OfferManager* const offers = OfferManager::Instance();
    // Two and a half days are 3600 minutes, and 3600 / 1440 cut to whole days is 2. The half day
    // shows that the reminder does not round up to 3.
    offers->AddOffer("starterpack2", 2.5 * 1440.0);
    ASSERT_FALSE(offers->IsInitialized("starterpack1"));
    ReminderLog reminders;
    reminders.Listen();
    int closed = 0;
    OpenOffer(ConstGUI::Push::starterPack1, {"callbackOnClose", UI::Action([&closed] { ++closed; })});
    // Listening stops once the page is open, so later reminders cannot change the recorded days.
    reminders.Stop();
    EXPECT_TRUE(offers->IsInitialized("starterpack1"));
    EXPECT_TRUE(offers->IsInitialized("starterpack2"));
    EXPECT_EQ(reminders.days, (std::vector<int>{3, 2})) << "4320 minutes, then 3600 minutes in whole days";

    ASSERT_NE(Page<GUI_PushStarterPack>(), nullptr);
    EXPECT_EQ(PageText("StarterPack1/Coins"), "7500 coins") << "5000 x the remote 1.5";
    EXPECT_EQ(PageText("StarterPack1/Boards"), "3 boards");
    EXPECT_EQ(PageText("StarterPack1/Jetpacks"), "3 start boosts");
    EXPECT_EQ(PageText("StarterPack1/Gems"), "30 gems");
    EXPECT_EQ(PageText("StarterPack1/Price"), "USD 1.99");
    EXPECT_EQ(PageText("StarterPack1/LastPrice"), "USD 3.99");
    EXPECT_EQ(PageText("StarterPack1/Time"), "3d 0h") << "the clock stands still";

    GUI_PushStarterPack* const page = Page<GUI_PushStarterPack>();
    page->BuyButtonOnClick();
    // The steps pass while the purchase is still pending, so the second click falls into the wait
    // and the page must ignore it.
    Step(5);
    page->BuyButtonOnClick();
    EXPECT_TRUE(page->purchasing());
    FinishPurchase();
    // Two purchases would have left a stock of 4.
    EXPECT_EQ(inventory->FindProduct("starterpack1")->stock(), 2.0F)
        << "one purchase (stock by the purchase and by the grant); the second click during the wait bought nothing";
    ASSERT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::starterpackPuchased);
    ASSERT_NE(TopSubPage(), nullptr);
    // The result page receives the inventory's own product object, not a copy, so the pointers are
    // compared.
    EXPECT_EQ(TopSubPage()->GetObjectExtra<KxLib::IAP::IAPProduct*>("product", nullptr), inventory->FindProductIAP("starterpack1"));
    const UI::Action onClose = TopSubPage()->GetObjectExtra<UI::Action>("callbackOnClose", nullptr);
    ASSERT_TRUE(onClose);
    EXPECT_EQ(closed, 0) << "the opener's callback goes on to the result page";
    onClose();
    EXPECT_EQ(closed, 1);
}

TEST_F(OfferPagesTest, StarterPackPageRunsTheCallbackAfterTheBackKeyAndClosesWhenTheOfferEnds) {
    int closed = 0;
    // The check inside the callback fixes the order: the page has to be gone first, so that the
    // opener can show something else without the push window in the way.
    OpenOffer(ConstGUI::Push::starterPack2, {"callbackOnClose", UI::Action([this, &closed] {
                                                 EXPECT_NE(manager->currentGUIId(), kPush) << "after the close";
                                                 ++closed;
                                             })});
    ASSERT_NE(Page<GUI_PushStarterPack>(), nullptr);
    Page<GUI_PushStarterPack>()->OnCancel();
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);

    OpenOffer(ConstGUI::Push::starterPack1);
    // The message carries the id of the offer that ended, and the page must compare it with its
    // own before closing.
    Messenger::Broadcast<std::string>(TovoEvent::OfferEvents::OfferEnds, std::string("starterpack2"));
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kPush) << "another offer's end";
    // Removing the page's own offer is enough to close it; the test sends no message itself.
    OfferManager::Instance()->RemoveOffer("starterpack1");
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
}

// A product the store refuses as a pack: the purchase answers false.
TEST_F(OfferPagesTest, AFailedPurchaseOpensTheFailurePageWithoutExtras) {
    auto* const notAPack = inventory->FindProductIAP<ZK::Store::TovoIAPProduct>("premiumCoinMultiplier");
    ASSERT_NE(notAPack, nullptr);
    OpenOffer(ConstGUI::Push::WeekendOfferPack, {"product", notAPack});
    Page<GUI_WeekendOfferPack>()->BuyButtonOnClick();
    FinishPurchase();
    ASSERT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::purchaseFailed);
    // Unlike the success path of the starter pack, no product is handed on to the result page.
    EXPECT_TRUE(TopSubPage()->datasExtra()->empty());
    EXPECT_FALSE(Event("weekend_offer_1_purchased").has_value());
}

TEST_F(OfferPagesTest, WithoutAConnectionTheNoticeOpensAndNothingIsBought) {
    OpenOffer(ConstGUI::Push::starterPack1);
    // The connection is cut after the page has opened, so it is the click that meets the missing
    // connection.
    SetOffline(true);
    Page<GUI_PushStarterPack>()->BuyButtonOnClick();
    Step(3);
    // The connection is back before the purchase is finished. Had the click started one after all,
    // it could now go through and the stock check would catch it.
    SetOffline(false);
    EXPECT_EQ(manager->currentGUIId(), kPopupGeneric);
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::acceptNoTitle);
    FinishPurchase();
    EXPECT_EQ(inventory->FindProduct("starterpack1")->stock(), 0.0F);
}

// With no price there is nothing to derive an old price from, so that label is switched off
// instead of showing a zero. The page keeps listening and fills in both labels when the price
// arrives.
TEST_F(OfferPagesTest, ZeroPriceShowsADashUntilTheStoreAnnouncesIt) {
    auto* const pack = inventory->FindProductIAP("onetimeofferpack");
    // Set before the page opens, because the labels are first filled at opening.
    pack->SetPrice(0.0F);
    OpenOffer(ConstGUI::Push::OneTimeOfferPack, {"isStore", true});
    ASSERT_NE(Page<GUI_OneTimeOfferPack>(), nullptr);
    EXPECT_EQ(PageText("OneTimeOfferPack/Price"), "-");
    EXPECT_FALSE(InPage<engine::ui::Text>("OneTimeOfferPack/LastPrice")->enabled());
    EXPECT_TRUE(Page<GUI_OneTimeOfferPack>()->isAddListener());

    pack->SetPrice(4.99F);
    // Sent after the new price is stored, so a listener that reads the product finds 4.99.
    Messenger::Broadcast<KxLib::IAP::IAPProduct*>(TovoEvent::InventoryEvents::IapPriceProductUpdated, pack);
    EXPECT_EQ(PageText("OneTimeOfferPack/Price"), "USD 4.99");
    EXPECT_TRUE(InPage<engine::ui::Text>("OneTimeOfferPack/LastPrice")->enabled());
    EXPECT_EQ(PageText("OneTimeOfferPack/LastPrice"), "USD 33.36");
}

TEST_F(OfferPagesTest, CoinsPackPageStartsTheOfferAndBuysItsOfferProductWithoutAWait) {
    auto* const pack = inventory->FindProductIAP<ZK::Store::TovoPackCoinsProduct>("premiumCoins2");
    ASSERT_NE(pack, nullptr);
    OpenOffer(ConstGUI::Push::coinspack, {"product", pack});
    GUI_PushCoinsPack* const page = Page<GUI_PushCoinsPack>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(OfferManager::Instance()->IsInitialized("premiumCoins2"));
    EXPECT_EQ(PageText("CoinsPack/Coins"), "225") << "150 x the remote 1.5";
    EXPECT_EQ(InPage<engine::ui::Image>("CoinsPack/Icon")->sprite, "Store/Icons/premiumCoins2");
    // The old price follows the doubling rule: 2 x 2.99 + 0.01 = 5.99.
    EXPECT_EQ(PageText("CoinsPack/Price"), "USD 2.99");
    EXPECT_EQ(PageText("CoinsPack/LastPrice"), "USD 5.99");
    EXPECT_EQ(GUI_PushCoinsPack::CoinsText(12500), "12,500");
    EXPECT_EQ(page->coinsPackOffer(), pack) << "the pack's offer product";
    // Zero gives an empty text, not "0".
    EXPECT_EQ(GUI_PushCoinsPack::CoinsText(0), "");

    const float gems = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    // Two clicks in the same frame, with no step between them. A second purchase would add another
    // 225, 450 in all, and fail the stock check below.
    page->BuyButtonOnClick();
    page->BuyButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::purchaseSuccess);
    EXPECT_FALSE(OfferManager::Instance()->Contains("premiumCoins2")) << "a bought offer is removed";
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), gems + 225.0F) << "bought once";
}

TEST_F(OfferPagesTest, WeekendPageShowsItsPanelAndSendsItsEvents) {
    auto* const pack = inventory->FindProductIAP<ZK::Store::TovoIAPProduct>("WeekendOfferPack2");
    OpenOffer(ConstGUI::Push::WeekendOfferPack, {"product", pack});
    ASSERT_NE(Page<GUI_WeekendOfferPack>(), nullptr);
    // The page holds one reward panel per weekend pack and must switch off those of the other
    // three.
    for (const char* const other : {"WeekendOfferPack1Rewards", "WeekendOfferPack3Rewards", "WeekendOfferPack4Rewards"}) {
        EXPECT_FALSE(InPage(std::string("WeekendOfferPack/") + other)->activeSelf()) << other;
    }
    EXPECT_TRUE(InPage("WeekendOfferPack/WeekendOfferPack2Rewards")->activeSelf());
    EXPECT_EQ(PageText("WeekendOfferPack/WeekendOfferPack2Rewards/csmBoard"), "5 boards");
    EXPECT_EQ(PageText("WeekendOfferPack/WeekendOfferPack2Rewards/csmStartBoost"), "5 start boosts");
    EXPECT_EQ(PageText("WeekendOfferPack/WeekendOfferPack2Rewards/Badge"), "60");
    EXPECT_EQ(PageText("WeekendOfferPack/Price"), "USD 4.99");
    // The badge's 60 percent gives the old price: 4.99 / (1 - 0.6) = 12.475, shown as 12.48.
    EXPECT_EQ(PageText("WeekendOfferPack/LastPrice"), "USD 12.48");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"weekend_offer_2_showed"}));

    Page<GUI_WeekendOfferPack>()->BuyButtonOnClick();
    FinishPurchase();
    EXPECT_EQ(Event("weekend_offer_2_purchased").has_value(), true);
    ASSERT_EQ(manager->currentGUIId(), kTransaction);
    // Pack 2 ends on the starter pack's result page, which is given the product; packs 1 and 3 end
    // on the plain success page.
    EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::starterpackPuchased);
    EXPECT_EQ(TopSubPage()->GetObjectExtra<KxLib::IAP::IAPProduct*>("product", nullptr), pack);
}

TEST_F(OfferPagesTest, WeekendPacksOneAndThreeEndOnTheSuccessPage) {
    for (const char* const id : {"WeekendOfferPack1", "WeekendOfferPack3"}) {
        OpenOffer(ConstGUI::Push::WeekendOfferPack, {"product", inventory->FindProductIAP<ZK::Store::TovoIAPProduct>(id)});
        Page<GUI_WeekendOfferPack>()->BuyButtonOnClick();
        FinishPurchase();
        ASSERT_EQ(manager->currentGUIId(), kTransaction) << id;
        EXPECT_EQ(TopPage(), ConstGUI::TransactionInfo::purchaseSuccess) << id;
        // Closes the result page so that the next pack starts from the same state.
        CloseTop();
    }
}

TEST_F(OfferPagesTest, WeekendPageWithoutADiscountHidesTheOldPrice) {
    SetRemote({{"weekend_offers_configuration", R"({"enabled": true, "discount_percentage": {"WeekendOfferPack1": 100}})"}});
    // The configuration has to be applied again after the remote value changes, because the offer
    // manager takes its discounts from what this call loads.
    OfferTovoManager::Instance()->SetWeekendOfferConfiguration();
    // The two packs reach the same result differently: pack 1 has a discount of 100, for which no
    // old price exists, and pack 2 has no entry in the new configuration.
    for (const char* const id : {"WeekendOfferPack1", "WeekendOfferPack2"}) {
        OpenOffer(ConstGUI::Push::WeekendOfferPack, {"product", inventory->FindProductIAP<ZK::Store::TovoIAPProduct>(id)});
        EXPECT_FALSE(InPage<engine::ui::Text>("WeekendOfferPack/LastPrice")->enabled()) << id;
        EXPECT_NE(PageText("WeekendOfferPack/Price"), "-") << id;
        CloseTop();
    }
}

}  // namespace
}  // namespace storetest
