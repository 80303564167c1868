/*
 * Drives the rate popup through the engine without a player: a test sets a play count and remote
 * values, calls GUIRate or presses a page's buttons, steps some frames and then reads the
 * manager's top screen, the page index and the saved preferences. The schedule rests on shared
 * state, namely the play count, the remote values, the saved next time and whether this session
 * has already had its turn. Screens change over several frames, so Step has to come between an
 * action and the check of its result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/gui_rate_google_play.h"
#include "gui/screens/rate/gui_rate_stars.h"
#include "rate_fixture.h"

namespace {

using Rate = UI::ConstGUI::Rate;
using ZK::UI::GUIRate;
using ratetest::RateTest;

// The fallback of -1 keeps "nothing saved" apart from a saved play count.
int NextShow() { return FilePlayerPrefs::GetInt("GUINextShowRate", -1); }

// One due point: the play count when the game-over screen calls, whether the popup opens and
// the saved next time afterwards.
struct DuePoint {
    int playCount;
    bool shown;
    // An absolute play count, not a distance. With a quantity of 5, a call at count 3 already
    // saves 5 although nothing opens, and the call at 5 then saves 10.
    int next;
};
struct ScheduleCase {
    const char* name;
    // Left empty, the fixture's default remote values stay in force.
    std::map<std::string, std::string> remote;
    const char* caller;
    // Run in order in one world, so the saved time and the used session carry over from one point
    // to the next.
    std::vector<DuePoint> points;
};

class RateSchedule : public ratetest::RateTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(RateSchedule, OpensWhenDueAndMovesTheNextTimeOn) {
    const ScheduleCase& c = GetParam();
    if (!c.remote.empty()) SetRemote(c.remote);
    for (const DuePoint& point : c.points) {
        SCOPED_TRACE("play count " + std::to_string(point.playCount));
        Configuration::SetPlayCount(point.playCount);
        GUIRate::CheckShowRate(c.caller);
        Step(3);
        EXPECT_EQ(Top() == UI::ConstGUI::rate, point.shown);
        EXPECT_EQ(NextShow(), point.next);
        // The popup must be closed before the next point, or Top() would still report it there. In
        // EverySessionPoint it opens at 5, and the check that nothing opens at 7 would fail.
        if (Top() == UI::ConstGUI::rate) {
            manager->BackUIWithNoTransition();
            Step(2);
        }
    }
}

// In Defaults the popup opens at 5, so at 10 the session is used up and the next time stays 10.
// With the session limit off, the same call at 10 opens it and saves 15. The cases without a page
// and the unlisted caller show that a due point is consumed even when nothing opens: 5 still moves
// the next time to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateSchedule,
    ::testing::Values(
        ScheduleCase{"Defaults", {}, "GameOver", {{3, false, 5}, {5, true, 10}, {10, false, 10}}},
        ScheduleCase{"EverySessionPoint", {{"rate_ask_once_per_session", "0"}}, "GameOver",
                     {{5, true, 10}, {7, false, 10}, {10, true, 15}}},
        ScheduleCase{"OtherQuantity", {{"rate_game_quantity_to_show", "3"}}, "GameOver", {{1, false, 3}, {3, true, 6}}},
        ScheduleCase{"NoPageForZero", {{"rate_show_popup", "0"}}, "GameOver", {{5, false, 10}}},
        ScheduleCase{"NoPageForSeven", {{"rate_show_popup", "7"}, {"rate_ask_once_per_session", "0"}}, "GameOver",
                     {{5, false, 10}, {10, false, 15}}},
        ScheduleCase{"UnlistedCallerTakesTheDuePoint", {{"rate_ask_once_per_session", "0"}}, "Pause",
                     {{5, false, 10}, {10, false, 15}}},
        ScheduleCase{"ListIgnoresCase", {{"rate_show_interfaces", "mainmenu,GAMEOVER"}}, "GameOver", {{5, true, 10}}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

// The session is spent when the due test passes, before the caller's name is found missing from
// the list. A listed caller at the next due count, 10, therefore gets nothing.
TEST_F(RateTest, AnUnlistedCallerStillUsesUpTheSession) {
    Configuration::SetPlayCount(5);
    GUIRate::CheckShowRate("Pause");
    EXPECT_TRUE(GUIRate::rateShowedThisSession());
    Configuration::SetPlayCount(10);
    GUIRate::CheckShowRate("GameOver");
    Step(3);
    EXPECT_NE(Top(), UI::ConstGUI::rate) << "already granted this session";
}

TEST_F(RateTest, TheRemotePageChoosesTheFirstPage) {
    const struct {
        const char* value;
        // A page of -1 stands for a remote value without a page, for which CheckShowRate opens
        // nothing.
        int page;
    } cases[] = {{"1", Rate::rateStars}, {"2", Rate::rateSingleGooglePlay}, {"3", Rate::rateGooglePlay},
                 {"4", Rate::rateSingleAppStore}, {"5", -1}, {"-1", -1}};
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The session limit is off, since otherwise the first case would use up the session for
        // those after it.
        SetRemote({{"rate_ask_once_per_session", "0"}, {"rate_show_popup", c.value}});
        EXPECT_EQ(GUIRate::GetRateSubGui(), c.page);
        // Each case moves on by one default quantity, so the counts 5, 10, 15 and so on each land
        // on a due point. This holds after a case without a page too, because its due point is
        // consumed as well.
        count += 5;
        Configuration::SetPlayCount(count);
        GUIRate::CheckShowRate("GameOver");
        Step(3);
        if (c.page == -1) {
            EXPECT_NE(Top(), UI::ConstGUI::rate);
            // Nothing was opened, so the closing below must not run; it would act on the base
            // screen.
            continue;
        }
        ASSERT_EQ(Top(), UI::ConstGUI::rate);
        EXPECT_EQ(TopPageIndex(), c.page);
        manager->BackUIWithNoTransition();
        Step(2);
    }
}

TEST_F(RateTest, DueTestKeepsItsSavedNextTimeAcrossAKill) {
    Configuration::SetPlayCount(5);
    // The due test has a side effect: it moves the next time from 5 to 10 and saves it before any
    // popup opens.
    ASSERT_TRUE(GUIRate::ShouldShowRate());
    FilePlayerPrefs::ResetFilePrefs();  // the process dies: only what was saved is left
    EXPECT_EQ(NextShow(), 10);
}

TEST_F(RateTest, StarsLightUpToTheChosenOneAndRouteByTheMinimum) {
    const struct {
        // With the default remote values the border lies between 3 and 4: four stars lead to the
        // store page, three to the thanks page.
        int stars;
        int page;
    } cases[] = {{5, Rate::rateGooglePlay}, {4, Rate::rateGooglePlay}, {3, Rate::thanksFeedback}, {1, Rate::thanksFeedback}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        auto* const page = dynamic_cast<ZK::UI::GUIRateStars*>(OpenPage(Rate::rateStars));
        ASSERT_NE(page, nullptr);
        engine::GameObject* const rateButton = &page->transform().Find("RateButton")->gameObject();
        // The rate button stays hidden until a star is pressed, so a rating can't be sent without
        // a choice.
        EXPECT_FALSE(rateButton->activeSelf());
        Press(*page, "Stars/Star" + std::to_string(c.stars));
        EXPECT_TRUE(rateButton->activeSelf());
        for (int i = 1; i <= 5; ++i) {
            const auto* const star = page->transform().Find("Stars/Star" + std::to_string(i))->gameObject().GetComponent<engine::ui::Image>();
            // Only alpha tells lit from unlit. With 3 chosen, stars 1 to 3 have alpha 1 and stars
            // 4 and 5 have 0.01, while red stays at 1 for all five.
            EXPECT_FLOAT_EQ(star->color.a, i <= c.stars ? 1.0f : 0.01f) << i;
            EXPECT_FLOAT_EQ(star->color.r, 1.0f);
        }
        Press(*page, "RateButton");
        Step(3);
        EXPECT_EQ(TopPageIndex(), c.page);
        manager->BackUIWithNoTransition();
        Step(2);
    }
}

TEST_F(RateTest, AcceptingStarsBeforeChoosingOneOrWithoutInputDoesNothing) {
    auto* const page = dynamic_cast<ZK::UI::GUIRateStars*>(OpenPage(Rate::rateStars));
    ASSERT_NE(page, nullptr);
    // Calls the handler directly, since the hidden button is not the only guard: the handler
    // itself ignores a rating without a star.
    page->AcceptButtonOnClick();
    Step(3);
    EXPECT_EQ(TopPageIndex(), Rate::rateStars);
    page->StarButtonOnClick(5);
    // Five stars are chosen by now, so the inactive input is the only thing left that can stop the
    // page change.
    page->SetInputActive(false);
    page->AcceptButtonOnClick();
    Step(3);
    EXPECT_EQ(TopPageIndex(), Rate::rateStars);
}

TEST_F(RateTest, TheMinimumStarsComeFromRemoteValues) {
    SetRemote({{"rate_min_stars", "2"}});
    auto* const page = dynamic_cast<ZK::UI::GUIRateStars*>(OpenPage(Rate::rateStars));
    ASSERT_NE(page, nullptr);
    // Under the defaults even three stars go to the thanks page, so two stars reaching the store
    // page shows that the remote minimum is used.
    page->StarButtonOnClick(2);
    page->AcceptButtonOnClick();
    Step(3);
    EXPECT_EQ(TopPageIndex(), Rate::rateGooglePlay);
}

TEST_F(RateTest, FeedbackGoesToThanksAndThanksCloses) {
    UI::GUIBase* const feedback = OpenPage(Rate::rateFeedback);
    ASSERT_NE(feedback, nullptr);
    Press(*feedback, "AcceptButton");
    Step(3);
    ASSERT_EQ(TopPageIndex(), Rate::thanksFeedback);
    // The page is fetched again because the popup has switched pages; `feedback` still points to
    // the earlier one.
    Press(*TopPage(), "AcceptButton");
    Step(5);
    EXPECT_EQ(Top(), ratetest::kBaseScreen);
}

TEST_F(RateTest, LaterMakesThePopupDueAgainAfterTheLaterQuantity) {
    // Later counts from the current play count, not from the old due point: 12 plus the default
    // later quantity of 5 gives 17.
    Configuration::SetPlayCount(12);
    UI::GUIBase* const page = OpenPage(Rate::rateGooglePlay);
    ASSERT_NE(page, nullptr);
    Press(*page, "LaterButton");
    Step(5);
    EXPECT_EQ(Top(), ratetest::kBaseScreen);
    // Drops what is held in memory, so the 17 read next must come from the saved file.
    FilePlayerPrefs::ResetFilePrefs();
    EXPECT_EQ(NextShow(), 17) << "saved";
    // With the session limit off, only the saved time can decide the two checks below: 16 is one
    // short and 17 is due.
    SetRemote({{"rate_ask_once_per_session", "0"}});
    Configuration::SetPlayCount(16);
    EXPECT_FALSE(GUIRate::ShouldShowRate());
    Configuration::SetPlayCount(17);
    EXPECT_TRUE(GUIRate::ShouldShowRate());
}

TEST_F(RateTest, TheStoreButtonOpensTheStoreAndEndsThePopupForGoodEvenAfterAKill) {
    SetRemote({{"market_url", "https://store.example/app"}, {"rate_ask_once_per_session", "0"}});
    UI::GUIBase* const page = OpenPage(Rate::rateGooglePlay);
    ASSERT_NE(page, nullptr);
    Press(*page, "AcceptButton");
    Step(5);
    EXPECT_EQ(Top(), ratetest::kBaseScreen);
    EXPECT_EQ(links.opened(), std::vector<std::string>{"https://store.example/app"});
    FilePlayerPrefs::ResetFilePrefs();  // the process dies
    // This flag outranks the schedule, which is why even a count of 100000 is no longer due.
    EXPECT_EQ(FilePlayerPrefs::GetInt("rateApp", 0), 1);
    for (const int count : {5, 100, 100000}) {
        Configuration::SetPlayCount(count);
        EXPECT_FALSE(GUIRate::ShouldShowRate()) << count;
    }
}

TEST_F(RateTest, CloseKeepsTheScheduleAndTheBackKeyCloses) {
    // A seeded value that differs from what the Later button would write, so any change to the
    // schedule by closing shows up in the last checks.
    FilePlayerPrefs::SetInt("GUINextShowRate", 20);
    for (const int index : {Rate::rateStars, Rate::rateFeedback, Rate::rateGooglePlay, Rate::rateSingleAppStore}) {
        SCOPED_TRACE(index);
        UI::GUIBase* const page = OpenPage(index);
        ASSERT_NE(page, nullptr);
        // OnCancel is what the back key triggers; it closes the whole popup from each of these
        // pages instead of stepping back a page.
        page->OnCancel();
        Step(5);
        EXPECT_EQ(Top(), ratetest::kBaseScreen);
    }
    UI::GUIBase* const page = OpenPage(Rate::rateGooglePlay);
    Press(*page, "CloseButton");
    Step(5);
    EXPECT_EQ(Top(), ratetest::kBaseScreen);
    EXPECT_EQ(NextShow(), 20);
    EXPECT_TRUE(links.opened().empty());
}

}  // namespace
