/*
 * Tests the endless revive page: its countdown, the coin and video ways to continue, and what
 * happens when either fails. Each test opens the page inside its container, changes coins, remote
 * values or the ad outcome through the fixture, then steps frames and watches the messages and the
 * screen on top. A timer that runs out leads to GameOver and the results screen, while a
 * successful revive goes through the countdown screen. Remote values are set before the page
 * opens, and a pending timer restart takes effect when the page gets focus again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/revive_type.h"
#include "screens/run/screens_fixture.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/revive/gui_revive.h"
#include "screens/revive/gui_revive_endless.h"
#include "screens/support/event_count.h"
#include "support/log_capture.h"

namespace {

using GameState = TovoEvent::GameStateEvents;

using test::EventCount;

class RevivePage : public test::ScreensFixture {
protected:
    GUIReviveEndless* Open() { return OpenPage<GUIReviveEndless>(UI::ConstGUI::Revive::Endless); }
    std::string Counter(const GUIReviveEndless& page) const {
        return Child(page, "Panel/Counter")->GetComponent<engine::ui::Text>()->text;
    }
    float Bar(const GUIReviveEndless& page) const {
        return Child(page, "Panel/TimerBar")->GetComponent<engine::ui::Slider>()->value();
    }
    // Reads whether the button object is switched on, which is how the page offers or withholds
    // the video.
    bool VideoShown(const GUIReviveEndless& page) const { return Child(page, "Panel/VideoButton")->activeSelf(); }
    // Steps until the page has used `elapsed` seconds of its limit.
    void StepTo(const GUIReviveEndless& page, const float elapsed) {
        // Stops at the first frame at or past the target, so the target must fall on a frame
        // boundary for the equality below to hold. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        StepUntil([&] { return page.elapsed() >= elapsed; }, 64);
        ASSERT_FLOAT_EQ(page.elapsed(), elapsed);
    }
};

TEST_F(RevivePage, TheCounterShowsTheRoundedSecondsLeftHalvesToEvenAndTheBarRunsDown) {
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->timeNextGUI(), 3.0f);
    struct Sample {
        float elapsed;
        const char* shown;
    };
    // Remaining 2.625 -> 3, 2.5 -> 2, 1.5 -> 2, 1.375 -> 1, 0.625 -> 1, 0.5 -> 0.
    const Sample samples[] = {{0.375f, "3"}, {0.5f, "2"}, {1.5f, "2"}, {1.625f, "1"}, {2.375f, "1"}, {2.5f, "0"}};
    // The samples must stay in ascending order because the page's time only moves forward here.
    // The bar holds the unrounded remainder: at 0.375 s it shows 2.625 while the counter shows 3.
    for (const Sample& sample : samples) {
        StepTo(*page, sample.elapsed);
        EXPECT_EQ(Counter(*page), sample.shown) << sample.elapsed;
        EXPECT_FLOAT_EQ(Bar(*page), 3.0f - sample.elapsed) << sample.elapsed;
    }
    // Created after the last sample at 2.5 s, so it counts the single GameOver sent when the
    // remaining half second runs out.
    EventCount over(GameState::GameOver);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::gameoverEndless; }, 16));
    EXPECT_EQ(over.count, 1);
}

TEST_F(RevivePage, EachBackKeyPressTakesEightHundredthsOfASecondOff) {
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    const float before = page->elapsed();
    // No frame is stepped between the presses, so the whole difference comes from the keys: 4 ×
    // 0.08 = 0.32 s. The tolerance covers rounding in the repeated float additions.
    for (int i = 0; i < 4; ++i) screens.topScreen()->OnCancel();
    EXPECT_NEAR(page->elapsed() - before, 0.32f, 1e-5f);
}

TEST_F(RevivePage, APageWithoutATimerBarEndsOnTheFirstBackKeyOnlyAndNeverByItself) {
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    // The page loses its bar and is focused again: no timer runs any more.
    world.DestroyImmediate(Child(*page, "Panel/TimerBar"));
    // Focus is what sets the timer up, so the page has to lose and regain it before the missing
    // bar has an effect.
    page->LostFocus();
    page->Focus();
    EventCount over(GameState::GameOver);
    // Eight frames use more than half a second in the timer restart test below, so 64 frames are
    // well beyond the built-in limit of 3 s.
    Steps(64);
    EXPECT_EQ(over.count, 0) << "no time-out without a bar";
    UI::GUIBase* const container = screens.topScreen();
    // Without a bar there is no time to take off, so the first press ends the page at once; the
    // second must not send another GameOver.
    container->OnCancel();
    container->OnCancel();
    EXPECT_EQ(over.count, 1) << "the time-out step runs once";
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::gameoverEndless; }, 16));
}

TEST_F(RevivePage, TheRemoteTimeLimitOverridesTheBuiltInOneOnlyWhenItIsAPositiveNumber) {
    struct Case {
        const char* value;
        float limit;
    };
    // The whole text must be a number greater than zero: "2s" is refused for its trailing letter,
    // and "0" and "-2" for their value. All of these fall back to 3 s.
    const Case cases[] = {{"5", 5.0f}, {"1.5", 1.5f}, {"abc", 3.0f}, {"2s", 3.0f}, {"0", 3.0f}, {"-2", 3.0f}};
    for (const Case& c : cases) {
        SetRemote({{"revive_time", c.value}});
        const GUIReviveEndless* const page = Open();
        ASSERT_NE(page, nullptr) << c.value;
        EXPECT_FLOAT_EQ(page->timeNextGUI(), c.limit) << c.value;
        // The bar's range has to follow the limit, or it would not start full.
        EXPECT_FLOAT_EQ(Child(*page, "Panel/TimerBar")->GetComponent<engine::ui::Slider>()->maxValue(), c.limit);
    }
}

TEST_F(RevivePage, ACoinReviveWithExactlyThePriceEmptiesTheStockAndRevivesAfterTheCountdownShows) {
    SetPremium(1.0f);
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->quantityCoinRevive(), 1);
    std::vector<ReviveType> revives;
    const auto handler = Callback<ReviveType>::Bind(this, [&revives](ReviveType kind) { revives.push_back(kind); });
    Messenger::AddListener(GameState::Revive, handler);
    // Two taps in a row with the price of one revive in stock: the balance must end at 0 and the
    // list below must hold one entry, so the second tap neither pays nor revives.
    page->ContinueCoinsButtonOnClick();
    page->ContinueCoinsButtonOnClick();
    EXPECT_FLOAT_EQ(Premium(), 0.0f);
    EXPECT_TRUE(revives.empty()) << "not before the countdown has shown";
    ASSERT_TRUE(StepUntil([&] { return screens.Top<GUICounterDown>() != nullptr; }, 16));
    // The Revive message comes after the countdown is on top, so the listener stays registered for
    // two more frames.
    Steps(2);
    Messenger::RemoveListener(GameState::Revive, handler);
    EXPECT_EQ(revives, std::vector<ReviveType>{ReviveType::Coins});
}

TEST_F(RevivePage, WithoutEnoughCoinsTheStorePopupOpensWithItsExtras) {
    struct Case {
        const char* direct;
        int page;
        std::vector<std::string> keys;
        bool resets;
    };
    // The remote flag selects the popup page, and each page gets its own set of extras. Only the
    // direct purchase page is expected to leave the timer restart pending on the revive page.
    const Case cases[] = {
        {"false", UI::ConstGUI::NoCoins::noAvailableGems, {"forceRewardOff", "productPrice", "productCurrency", "inGamePopUp"}, false},
        {"true", UI::ConstGUI::NoCoins::noPremiumAvailable,
         {"productCurrency", "is_premium_coins_button_available", "coins_premium_required"}, true},
    };
    for (const Case& c : cases) {
        SetPremium(0.0f);
        SetRemote({{"buy_premium_coin_direct_in_game", c.direct}});
        GUIReviveEndless* const page = Open();
        ASSERT_NE(page, nullptr);
        page->ContinueCoinsButtonOnClick();
        Steps(2);
        EXPECT_EQ(screens.top(), UI::ConstGUI::noCoins) << c.direct;
        const auto* const container = screens.Top<UI::GUISubGUIBase>();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->currentIndex(), c.page) << c.direct;
        const UI::Extras extras = screens.TopPageExtras();
        ASSERT_NE(extras, nullptr);
        // Size and membership together prove the exact set of keys, so an extra one fails too.
        EXPECT_EQ(extras->size(), c.keys.size()) << c.direct;
        for (const std::string& key : c.keys) EXPECT_TRUE(extras->contains(key)) << key;
        EXPECT_EQ(page->resetCounter(), c.resets) << c.direct;
        EXPECT_FLOAT_EQ(Premium(), 0.0f);
        // Both pages receive the price of 1, but under different keys.
        if (c.page == UI::ConstGUI::NoCoins::noAvailableGems) {
            EXPECT_EQ(*extras->at("productPrice").As<float>(), 1.0f);
        } else {
            EXPECT_EQ(*extras->at("coins_premium_required").As<float>(), 1.0f);
            EXPECT_EQ(*extras->at("is_premium_coins_button_available").As<bool>(), true);
        }
        EXPECT_EQ(*extras->at("productCurrency").As<CurrencyType>(), CurrencyType::premiumCoin);
    }
}

TEST_F(RevivePage, BuyingCoinsUpToTheRevivePriceRestartsTheTimerWhenThePageRegainsFocus) {
    SetPremium(0.0f);
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    Steps(8);
    // Enough time must have passed for the restart to be visible in the last check.
    ASSERT_GT(page->elapsed(), 0.5f);
    // Half a coin is below the price and sets nothing; reaching 1 raises the flag while the page
    // is still open. The timer itself is reset by Focus, which also clears the flag.
    SetPremium(0.5f);
    EXPECT_FALSE(page->resetCounter()) << "below the remote price of 1";
    SetPremium(1.0f);
    EXPECT_TRUE(page->resetCounter());
    page->LostFocus();
    page->Focus();
    EXPECT_FALSE(page->resetCounter());
    EXPECT_LE(page->elapsed(), static_cast<float>(kFrame));
}

TEST_F(RevivePage, ACancelledVideoShowsTheGenericPopupWhoseAcknowledgementRestartsTheTimer) {
    // Set before the video starts, so that the attempt ends without a reward.
    screens.adLayer().SetRewardedOutcome({std::nullopt, false});
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(VideoShown(*page));
    page->ContinueVideoButtonOnClick();
    // Input is off while the video is pending, which keeps a second tap from starting another one.
    EXPECT_FALSE(page->inputActive());
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::popupGeneric; }, 8));
    // The popup carries its acknowledgement as the "callback" extra; running it by hand stands for
    // the player's tap. It only raises the restart flag, which a later Focus uses up.
    const UI::Extras extras = ExpectCancelWatchAdsPopup();
    ASSERT_NE(extras, nullptr);
    EXPECT_TRUE(VideoShown(*page)) << "a video is still available and continuing is allowed";
    (*extras->at("callback").As<UI::Action>())();
    EXPECT_TRUE(page->resetCounter());
}

TEST_F(RevivePage, AWatchedVideoRevivesOnTheNextFrameWithTheRewardedKind) {
    GUIReviveEndless* const page = Open();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rewards;
    // The message also names the screen that asked for the video, and the comparison with the
    // opened page shows that the reward belongs to it. The handler captures locals, so it is
    // removed before the test ends.
    const auto rewarded = Callback<std::string, UI::GUIBase*>::Bind(
        this, [&rewards, page](const std::string& result, UI::GUIBase* from) {
            rewards.push_back(result + (from == page ? " from the page" : " elsewhere"));
        });
    Messenger::AddListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
    page->ContinueVideoButtonOnClick();
    page->ContinueVideoButtonOnClick();
    ASSERT_TRUE(StepUntil([&] { return screens.Top<GUICounterDown>() != nullptr; }, 16));
    Messenger::RemoveListener(TovoEvent::AdsEvents::RewardedAd, rewarded);
    EXPECT_EQ(rewards, std::vector<std::string>{"Received from the page"}) << "the second tap had no input";
}

TEST_F(RevivePage, TheVideoButtonFollowsTheConditionRecordAndAnUnreadableOneAllowsIt) {
    struct Case {
        const char* record;
        bool shown;
        bool logged;
    };
    // Interval -1 hides the button and 0 offers it on every run. A record that cannot be parsed
    // still shows the button but must leave a log line.
    const Case cases[] = {
        {"", true, false},
        {R"({"gameInterval": -1})", false, false},
        {R"({"gameInterval": 0})", true, false},
        {"{broken", true, true},
    };
    for (const Case& c : cases) {
        SetRemote({{"revive_condition_data", c.record}});
        // Created anew for each case and before the page opens, so it holds only the messages of
        // that opening.
        test::LogCapture log;
        const GUIReviveEndless* const page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(VideoShown(*page), c.shown) << c.record;
        EXPECT_EQ(log.Contains("revive_condition_data is not a condition record"), c.logged) << c.record;
    }
    // The condition alone is not enough: with no rewarded video to fill the request, the button
    // stays hidden.
    screens.adLayer().SetFill({.rewarded = false});
    SetRemote({{"revive_condition_data", ""}});
    EXPECT_FALSE(VideoShown(*Open())) << "no video available";
}

}  // namespace
