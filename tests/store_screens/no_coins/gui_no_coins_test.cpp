/*
 * Opens the page shown when coins run short and follows each way out of it: watching a video,
 * going to the store, or having enough coins when focus returns. What the page does depends on the
 * extras it is opened with, such as the price or whether it was opened in a run. The results are
 * read from the stack of pages, the coin stock and the extras handed to the store. Some tests call
 * the video's answer directly, and one plays it through the ad layer.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../store_pages_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gui/language/language_settings.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/no_coins/gui_no_coins.h"

namespace storetest {
namespace {

using UI::ExtraPairs;

class NoCoinsPage : public StorePagesTest {
protected:
    GUINoCoins* Page() const { return TopPageAs<GUINoCoins>(); }
    bool VideoShown() const { return Shown("NoAvailableCoins/Panel/FreeCoinsButton"); }
    bool SmallStoreShown() const { return Shown("NoAvailableCoins/Panel/StoreSmallButton"); }
    bool BigStoreShown() const { return Shown("NoAvailableCoins/Panel/StoreBigButton"); }
    // The two fallback texts keep a missing extra apart from a store that is not open, so a
    // failure shows which it was.
    std::string StoreExtra(const char* key) const {
        const GUIIAPStore* const store = Store();
        return store ? store->GetStringExtra(key, "<none>") : "<no store>";
    }
};

// The first row meets all three conditions and each of the others breaks one. The video button and
// the small store button appear together; without a video the big store button takes their place.
TEST_F(NoCoinsPage, TheVideoButtonNeedsAReadyVideoTheRemoteSwitchAndNoForcedOff) {
    const struct {
        const char* name;
        bool ready;
        const char* remote;
        bool forceOff;
        bool video;
    } cases[] = {
        {"all set", true, "1", false, true},
        {"no video ready", false, "1", false, false},
        {"remote switch off", true, "0", false, false},
        {"forced off", true, "1", true, false},
    };
    for (const auto& c : cases) {
        // The fill and the remote value are set, and two frames run, before the page opens.
        adLayer().SetFill({.rewarded = c.ready});
        SetRemote({{"rewarded_ad_no_coins_available", c.remote}});
        Step(2);
        OpenPage(kNoCoins, 0, {"forceRewardOff", c.forceOff});
        ASSERT_NE(Page(), nullptr) << c.name;
        EXPECT_EQ(VideoShown(), c.video) << c.name;
        EXPECT_EQ(SmallStoreShown(), c.video) << c.name;
        EXPECT_EQ(BigStoreShown(), !c.video) << c.name;
        CloseTop();
    }
}

TEST_F(NoCoinsPage, TheVideoButtonShowsTheCoinsAVideoGives) {
    SetRemote({{"rewarded_ad_no_coins_available", "1"}, {"rewarded_ad_coins", "175"}});
    // Setting the remote value is not enough here: the configuration is loaded again so that it
    // takes the new reward of 175.
    Configuration::LoadValues();
    // The configuration outlives the test: the fixture's remote values come back after it.
    struct OnExit {
        std::function<void()> run;
        // Running this from the destructor restores the values even when an ASSERT below returns
        // early.
        ~OnExit() { run(); }
    } const restore{[this] {
        SetRemote({{"product_price_multiplier", "1"}, {"iaps_products_multiplier", "1"}});
        Configuration::LoadValues();
    }};
    Step(2);
    OpenPage(kNoCoins, 0);
    ASSERT_TRUE(VideoShown());
    const engine::GameObject* const quantity = Under("NoAvailableCoins/Panel/FreeCoinsButton/Quantity");
    const auto* const text = quantity ? quantity->GetComponent<engine::ui::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "175") << "the remote reward, not the authored placeholder";
}

TEST_F(NoCoinsPage, TheVideoLabelTakesItsGermanLayoutAndGivesItBack) {
    SetRemote({{"rewarded_ad_no_coins_available", "1"}});
    Step(2);
    // The language is set before the page opens, so the label has to be laid out for German from
    // the start.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::German);
    OpenPage(kNoCoins, 0);
    ASSERT_TRUE(VideoShown());
    const engine::GameObject* const label = Under("NoAvailableCoins/Panel/FreeCoinsButton/Label");
    ASSERT_NE(label, nullptr);
    const auto* const rect = label->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(300.0f, 70.0f)) << "wider for the German text";
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 6.0f));
    // The page is still open and no frame is stepped, so the label must follow the language change
    // itself.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::English);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(260.0f, 70.0f)) << "the authored layout for every other language";
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(NoCoinsPage, ThePageClosesOnFocusOnceTheStockCoversThePrice) {
    SetCoins(250.0F);
    // The in-game extra matters here: it keeps the page open beneath the store, so that it can get
    // focus again.
    OpenPage(kNoCoins, 0, {"productPrice", 300.0F, "inGamePopUp", true});
    ASSERT_NE(Page(), nullptr);
    Page()->ButtonStoreOnClick();
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kStore) << "over the page, which stays open";
    // 250 coins fall short of 300, and 100 more make 350. The page closes after the store above it
    // has gone and focus comes back.
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, 100.0F);
    CloseTop();
    Step(3);
    EXPECT_FALSE(manager->Contains(kNoCoins));
}

// With 299 coins a price of 300 is one short. A missing price must not count as zero, or any stock
// would cover it and the page would close.
TEST_F(NoCoinsPage, ThePageStaysWhileTheStockIsShortOrNoPriceWasGiven) {
    const struct {
        const char* name;
        ExtraPairs extras;
    } cases[] = {{"short", {"productPrice", 300.0F}}, {"no price", {}}, {"a whole-number price", {"productPrice", 300}}};
    SetCoins(299.0F);
    for (const auto& c : cases) {
        OpenPage(kNoCoins, 0, c.extras);
        // Opening a popup over the page and closing it again gives the page the focus that
        // triggers its price check.
        OpenPage(kPopupGeneric, 0);
        CloseTop();
        EXPECT_EQ(Top(), std::make_pair(kNoCoins, 0)) << c.name;
        CloseTop();
    }
}

TEST_F(NoCoinsPage, AWatchedVideoPaysTheCurrencyAndShowsTheRewardPage) {
    std::vector<std::string> reports;
    // The suffix records whether a page was passed along with the text, so one string checks both
    // arguments.
    const auto rewarded = Callback<std::string, UI::GUIBase*>::Bind(
        this, [&reports](const std::string& text, UI::GUIBase* page) { reports.push_back(text + (page ? " page" : "")); });
    Messenger::AddListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
    SetCoins(10.0F);
    // The currency under another extra name is not read: the page works on coins.
    OpenPage(kNoCoins, 0, {"currency", CurrencyType::premiumCoin});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->currencyToUse, CurrencyType::virtualCoin);
    // Answers as a finished video would, without playing one. The reward of 250 on top of 10 coins
    // gives the 260 expected below.
    Page()->CallBackReward(true);
    Step(5);
    // The listener writes into the local `reports`, so it has to be removed before that goes out
    // of scope. It is removed with the same callback object it was added with.
    Messenger::RemoveListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
    EXPECT_FLOAT_EQ(Coins(), 260.0F);
    EXPECT_EQ(reports, std::vector<std::string>{"Received page"});
    EXPECT_EQ(Top(), std::make_pair(kTransaction, 2));
    EXPECT_EQ(Text("RewardedAds/Panel/CoinsNumber"), "250");
    EXPECT_FALSE(manager->Contains(kNoCoins));
    // A kill right after the video: the reloaded inventory still holds the coins.
    FilePlayerPrefs::ResetFilePrefs();
    inventory->Load();
    EXPECT_FLOAT_EQ(Coins(), 260.0F);
}

TEST_F(NoCoinsPage, AnUnfinishedVideoExplainsItselfAndKeepsThePage) {
    SetCoins(10.0F);
    OpenPage(kNoCoins, 1, {"productCurrency", CurrencyType::premiumCoin});
    // False stands for a video that was not watched to the end: no coins are paid, and a popup
    // opens above the page instead of replacing it.
    TopPageAs<GUINoCoins>()->CallBackReward(false);
    Step(5);
    EXPECT_FLOAT_EQ(Coins(), 10.0F);
    EXPECT_EQ(Top(), std::make_pair(kPopupGeneric, 1));
    const UI::GUIBase* const popup = TopPageAs<UI::GUIBase>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetStringExtra("title", ""), "Video not finished");
    EXPECT_EQ(popup->GetStringExtra("description", ""), "Watch the whole video to continue your run.");
    EXPECT_TRUE(manager->Contains(kNoCoins));
}

// The whole way: the video button's own click, the ad front-end, the native ad layer's stand-in
// playing its video over a few frames, and the page's answer.
TEST_F(NoCoinsPage, TheVideoButtonPlaysAVideoThroughTheAdLayerAndAnswersItsEnd) {
    const struct {
        const char* name;
        platform::LocalNativeAdLayer::RewardedOutcome outcome;
        float coins;
        std::pair<int, int> top;
        bool pageKept;
    } cases[] = {
        {"watched", {.rewardAmount = 1, .completed = true}, 260.0F, {kTransaction, 2}, false},
        {"closed early", {.rewardAmount = std::nullopt, .completed = false}, 10.0F, {kPopupGeneric, 1}, true},
    };
    for (const auto& c : cases) {
        // The outcome is chosen before the click, because the layer plays it out over the frames
        // that follow.
        adLayer().SetRewardedOutcome(c.outcome);
        SetCoins(10.0F);
        OpenPage(kNoCoins, 0);
        ASSERT_TRUE(VideoShown()) << c.name;
        Under("NoAvailableCoins/Panel/FreeCoinsButton")->GetComponent<engine::ui::Button>()->onClick.Invoke();
        // Checked before any frame runs: the click alone must not pay.
        EXPECT_FLOAT_EQ(Coins(), 10.0F) << c.name << ": nothing before the layer reports";
        Step(5);
        EXPECT_FLOAT_EQ(Coins(), c.coins) << c.name;
        EXPECT_EQ(Top(), c.top) << c.name;
        EXPECT_EQ(manager->Contains(kNoCoins), c.pageKept) << c.name;
        // Clears the stack, so the page kept by the unfinished video does not remain for another
        // case.
        manager->DestroyAllGUIs();
        Step(3);
    }
}

// A store that is already open is reused: the page only closes and uncovers it. Otherwise the page
// opens one, and stays beneath it only when it was opened in a run. In a run the premium coin
// panels are removed as well as the starter packs.
TEST_F(NoCoinsPage, TheStoreButtonRoutesByWhereThePageWasOpened) {
    const struct {
        const char* name;
        bool inGame;
        bool storeOpen;
        bool pageAfter;
        const char* removeChilds;
    } cases[] = {
        {"menu", false, false, false, "StarterPack1Panel;StarterPack2Panel"},
        {"menu over the store", false, true, false, nullptr},
        {"in game", true, false, true,
         "StarterPack1Panel;StarterPack2Panel;Coinspack1PremiumPanel;Coinspack2PremiumPanel;Coinspack3PremiumPanel"},
        {"in game over the store", true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        if (c.storeOpen) Open(kStore);
        ExtraPairs extras{"hideRewardedInStore", true};
        // The value is null on purpose of the case: the presence of the key is enough to mark the
        // page as opened in a run.
        if (c.inGame) extras.insert(extras.end(), {"inGamePopUp", nullptr});
        OpenPage(kNoCoins, 0, extras);
        Page()->ButtonStoreOnClick();
        Step(5);
        EXPECT_EQ(manager->Contains(kNoCoins), c.pageAfter) << c.name;
        // Every row ends with the store on top, whether it was there before or opened by the
        // click.
        EXPECT_EQ(manager->currentGUIId(), c.storeOpen || c.removeChilds ? kStore : -1) << c.name;
        // A null list marks the rows in which the store was open already, so there are no extras
        // from this page to check.
        if (c.removeChilds) {
            EXPECT_EQ(StoreExtra("removeChilds"), c.removeChilds) << c.name;
            EXPECT_EQ(StoreExtra("focusChild"), "PremiumCoinsPack1Panel") << c.name;
            EXPECT_TRUE(Store()->GetBoolExtra("hideRewarded", false)) << c.name;
        }
        manager->DestroyAllGUIs();
        Step(3);
    }
}

}  // namespace
}  // namespace storetest
