/*
 * Drives the store's rewarded video button through its polling, its reward callback and its
 * availability check. Most tests open the main menu and then the store, find the button under
 * WatchVideoPanel and call it directly, so no video has to play. Results are read from the coin
 * balance, the top screen and its page, and the captured log, whose exact wording the tests depend
 * on.
 */
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/prefs/file_player_prefs.h"
#include "store_fixture.h"
#include "store_screens/watch_video_button.h"

namespace storetest {
namespace {

class WatchVideo : public StoreTest {
protected:
    WatchVideoButton* Button() const { return In<WatchVideoButton>("WatchVideoPanel"); }
    std::string PlayMaterial() const { return In<engine::ui::Image>("WatchVideoPanel", "RewardAdButton/Play")->material; }
    int Count(const std::string& line) const {
        int count = 0;
        for (const auto& entry : log.lines()) count += entry.text == line ? 1 : 0;
        return count;
    }
};

TEST_F(WatchVideo, WithoutAVideoItStaysGreyAndPollsEverySecond) {
    SetRemote({{"rewarded_ad_store_available", "0"}});
    Open(kMainMenu);
    // Cleared before the store opens, so the first button lines collected below are the ones from
    // its start.
    log.Clear();
    Open(kStore);
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->rewardedAdAvailable());
    EXPECT_EQ(PlayMaterial(), "Materials/GUI/Gray");
    const std::vector<std::string> expected = {
        "Kelvora - WatchVideoButton - Start",
        "Kelvora - WatchVideoButton - IsRewardedStoreAvailable",
        "Kelvora - WatchVideoButton - a = False",
        "Kelvora - WatchVideoButton - b = False",
        "Kelvora - WatchVideoButton - c1 = False",
        "Kelvora - WatchVideoButton - c2 = True",
        "Kelvora - WatchVideoButton - retrun = False",
        "Kelvora - WatchVideoButton - CheckRewardAdButton 1",
    };
    std::vector<std::string> lines;
    for (const auto& entry : log.lines()) {
        if (entry.text.starts_with("Kelvora - WatchVideoButton")) lines.push_back(entry.text);
    }
    // Guards the range taken on the next line, which would run past the end if fewer lines were
    // logged. Later lines are allowed, as only the first eight are compared.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    const int checks = Count("Kelvora - WatchVideoButton - CheckRewardAdButton 2 False");
    Step(60 * 3);
    // One check falls in every 60 steps, so 180 steps add three to the count taken just before; a
    // count of 1 must become 4.
    EXPECT_EQ(Count("Kelvora - WatchVideoButton - CheckRewardAdButton 2 False"), checks + 3);
    EXPECT_EQ(PlayMaterial(), "Materials/GUI/Gray");
}

TEST_F(WatchVideo, AWatchedVideoPaysTheCoinsAndShowsPageTwo) {
    Open(kMainMenu);
    Open(kStore);
    const float before = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    Button()->CallBackReward(true);
    Step(3);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before + 250.0F);
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), 2);
    // A kill right after the video: the reloaded inventory still holds the coins.
    FilePlayerPrefs::ResetFilePrefs();
    // The same balance is expected again after Load, so the payout must already be in what Load
    // reads, three steps after the callback.
    inventory->Load();
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before + 250.0F);
}

TEST_F(WatchVideo, ARefusedVideoGivesNothingAndShowsTheCancelPopup) {
    Open(kMainMenu);
    Open(kStore);
    const float before = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    Button()->CallBackReward(false);
    Step(3);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before);
    // A refusal leads to the generic popup, not to a page of the transaction popup.
    EXPECT_EQ(manager->currentGUIId(), kPopupGeneric);
    EXPECT_EQ(TopPage(), 1);
}

TEST_F(WatchVideo, HideRewardedMarksTheStoreAnswerFalse) {
    Open(kMainMenu);
    Open(kStore, {"hideRewarded", true});
    // Drops the lines logged while the store opened, so both matches below come from the direct
    // call. Without the extra, the polling test sees c2 as True.
    log.Clear();
    EXPECT_FALSE(Button()->IsRewardedStoreAvailable());
    EXPECT_TRUE(log.Contains("Kelvora - WatchVideoButton - c2 = False"));
    EXPECT_TRUE(log.Contains("Kelvora - WatchVideoButton - c1 = False"));
}

// Without an enclosing store no "hideRewarded" extra is set, so both store answers are true.
TEST_F(WatchVideo, OutsideAStoreBothStoreAnswersAreTrue) {
    WatchVideoButton* const loose = world->CreateGameObject("Loose")->AddComponent<WatchVideoButton>();
    log.Clear();
    loose->IsRewardedStoreAvailable();
    EXPECT_TRUE(log.Contains("Kelvora - WatchVideoButton - c1 = True"));
    EXPECT_TRUE(log.Contains("Kelvora - WatchVideoButton - c2 = True"));
}

TEST_F(WatchVideo, ShowsTheConfiguredCoins) {
    Open(kMainMenu);
    Open(kStore);
    EXPECT_EQ(Label("WatchVideoPanel", "Coins/Label"), "250");
}

}  // namespace
}  // namespace storetest
