/*
 * Opens the store and its message pages as popups and recognises their parts by counting pixels of
 * a known colour inside fixed rectangles. Each test sets the saved state or currency first, shows
 * a popup, lets frames run and then captures. Pages that share a popup are chosen by an index
 * passed along with it, and a page is closed before the next one opens.
 */
#include <string>

#include "gui/screens/const_gui.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/prefs/file_platform_prefs.h"
#include "screen_root.h"

namespace {

using windowtest::ScreenWindowTest;
using UI::ConstGUI;

// The consumables store, the not-enough-currency pages and the transaction result pages over a
// dark screen.
class ConsumablesStoreWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        StartScreens();
    }
    // The index travels with ShowPopup and picks the page. Further extras are put on the current
    // GUI, so they must come after the popup is shown, and they are in place before the first of
    // the 20 frames.
    void OpenPage(const int id, const int page, const UI::ExtraPairs& extras = {}) {
        manager->ShowPopup(id, UI::ExtraPairs{"index", page});
        if (!extras.empty()) UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
        Frames(20);
    }
    // Green stays below 150 here and above 170 in Gold, so no pixel counts as both.
    static bool Orange(glm::ivec3 c) { return c.r > 180 && c.g > 90 && c.g < 150 && c.b < 70; }
    static bool Gold(glm::ivec3 c) { return c.r > 200 && c.g > 170 && c.b < 110; }
    static bool Green(glm::ivec3 c) { return c.g > 120 && c.r < 90 && c.b < 90; }
    // Accepts 30 to 52 red, 40 to 62 green and 74 to 100 blue, a narrow band around the panel's
    // colour.
    static bool PanelBlue(glm::ivec3 c) { return std::abs(c.r - 41) < 12 && std::abs(c.g - 51) < 12 && std::abs(c.b - 87) < 14; }
};

TEST_F(ConsumablesStoreWindow, TheStoreShowsTheCentredCardsAndTheCoinsPanel) {
    // Marks the first visit as done before the store opens; otherwise the cards would still be
    // gliding, as in the next test.
    platform::FilePlatformPrefs::Default().SetInt("is_first_enter_consumable", 1);
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 12000.0F);
    manager->ShowPopup(ConstGUI::consumableShop);
    Frames(20);
    ASSERT_EQ(manager->currentGUIId(), ConstGUI::consumableShop);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("consumables_store")));
    // The rectangle is 240 x 260 = 62400 pixels, so about a third of it has to be orange.
    EXPECT_GT(Count(frame, {520, 80}, {760, 340}, Orange), 20000) << "the start boost card at the centre";
    EXPECT_GT(Count(frame, {1010, 14}, {1250, 70}, Gold), 150) << "the coins panel's number";
    EXPECT_GT(Count(frame, {550, 510}, {730, 550}, Gold), 80) << "the jetpack's price";
    EXPECT_GT(Count(frame, {560, 250}, {720, 320}, Green), 5000) << "the buy button";
}

TEST_F(ConsumablesStoreWindow, TheFirstVisitShowsTheLastCardsGlidingBack) {
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 0.0F);
    manager->ShowPopup(ConstGUI::consumableShop);
    // Short enough to catch the glide under way; with many more frames the cards would reach the
    // places the first test checks.
    Frames(30);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("consumables_store_showcase")));
    EXPECT_LT(Count(frame, {520, 80}, {760, 340}, Orange), 2000) << "the start boost is still far away";
    EXPECT_LT(Count(frame, {1010, 14}, {1250, 70}, Gold), 20) << "no coins: the panel hides";
}

TEST_F(ConsumablesStoreWindow, TheNotEnoughCurrencyPagesShowTheirPanelsAndButtons) {
    OpenPage(ConstGUI::noCoins, ConstGUI::NoCoins::noAvailableCoins);
    engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("no_coins_page")));
    // 100000 of the 700 x 460 = 322000 pixels, which leaves room for the text and buttons on the
    // panel.
    EXPECT_GT(Count(frame, {290, 130}, {990, 590}, PanelBlue), 100000) << "the panel";
    // Closes this page and gives it time to go, so that the next capture shows only the second
    // page.
    manager->BackUI();
    Frames(20);

    OpenPage(ConstGUI::noCoins, ConstGUI::NoCoins::noPremiumAvailable,
             {"coins_premium_required", 100.0F, "is_premium_coins_button_available", true});
    frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("no_premium_coins_page")));
    EXPECT_GT(Count(frame, {360, 455}, {620, 525}, Green), 10000) << "the buy button";
    EXPECT_GT(Count(frame, {500, 325}, {780, 395}, Gold), 100) << "the offered amount";
}

TEST_F(ConsumablesStoreWindow, TheResultPagesShowTheirPanels) {
    // The three pages share one layout, so the same panel and button rectangles serve for each;
    // only the page and the file name differ.
    const struct {
        int page;
        const char* shot;
    } cases[] = {{ConstGUI::TransactionInfo::purchaseSuccess, "transaction_success_page"},
                 {ConstGUI::TransactionInfo::rewardedAds, "transaction_rewarded_page"},
                 {ConstGUI::TransactionInfo::starterpackPuchased, "transaction_starter_pack_page"}};
    for (const auto& c : cases) {
        OpenPage(ConstGUI::transactionInfo, c.page);
        const engine::RgbaImage frame = backend->Capture();
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(c.shot)));
        EXPECT_GT(Count(frame, {290, 130}, {990, 590}, PanelBlue), 100000) << c.shot;
        // The strip is 240 x 70 = 16800 pixels, so roughly 60 percent must be green, with the rest
        // left to the label and edges.
        EXPECT_GT(Count(frame, {520, 475}, {760, 545}, Green), 10000) << c.shot << ": the OK button";
        manager->BackUI();
        Frames(20);
    }
}

}  // namespace
