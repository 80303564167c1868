// The start-up loader of scene "Main" on the game's road: the progress bar, the minimum time,
// the two-game splash and its info panel and Continue button, the early hand-over on focus loss
// and the first-session events.
#include "screens/main_load/gui_main_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/config/configuration.h"
#include "services/crosspromotion/double_view.h"
#include "screens/support/fake_cross_promotion.h"
#include "screens/support/game_start_world.h"

namespace {

// Gives the tests the loader as they find it in the world. Every helper searches again on each
// call and keeps no pointer, because the loader is gone once the menu has replaced it.
class GUIMainLoadTest : public test::GameStartWorld {
protected:
    ZK::UI::GUIMainLoad* Loader() const { return m_world.FindObjectOfType<ZK::UI::GUIMainLoad>(); }
    // Returns null when there is no loader or no child of that name, so a test asserts it before
    // reading values from it.
    engine::ui::Slider* Bar() const {
        const engine::Transform* const bar = Loader() ? Loader()->transform().Find("ProgressBar") : nullptr;
        return bar ? bar->gameObject().GetComponent<engine::ui::Slider>() : nullptr;
    }
    bool LoadCompleted() const { return Loader() && Loader()->isLoadCompleted(); }
    // Has to run before StartToMain, so that the switch and the cross-promotion service are in
    // place when the loader starts.
    void WithSplash() {
        SetRemote({{"double_crosspromotion_active", "true"}});
        m_promotionScope.emplace(m_world.services().Install<CrossPromotionManager>(m_promotion));
    }
    bool HasAny(const std::string& event) {
        const std::vector<std::string> names = EventNames();
        return std::ranges::find(names, event) != names.end();
    }

    test::FakeCrossPromotion m_promotion{m_world};
    // Declared after the fake it refers to. Members are destroyed in reverse order, so the service
    // is withdrawn before the fake goes away.
    std::optional<engine::ServiceRegistry::Scope<CrossPromotionManager>> m_promotionScope;
};

// The bar runs from 0 to 2. A short load leaves it just below 1, it rests there while the minimum
// time runs, and it jumps to 2 on completion.
TEST_F(GUIMainLoadTest, ALoadOfTwoSecondsHoldsTheBarWhereTheProgressLeftItUntilTheCountedTimeReachesSix) {
    m_world.SetSceneLoadFrames(120);
    const double main = StartToMain();
    // Scene "Home" is present as soon as the load itself is done, while the loader still waits for
    // its minimum time. That gap is what the test looks at.
    ASSERT_TRUE(StepUntil([this] { return m_world.GetSceneByName("Home") != nullptr; }, 5.0));
    ASSERT_NE(Loader(), nullptr);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->minValue(), 0.0f);
    EXPECT_EQ(Bar()->maxValue(), 2.0f);
    // Taken at the end of the load and compared for exact equality later, so even a slow creep of
    // the bar during the wait would fail.
    const float held = Bar()->value();
    EXPECT_GT(held, 0.8f);
    EXPECT_LT(held, 1.0f);
    EXPECT_TRUE(Bar()->gameObject().activeSelf());
    // Held until the load's start (0.1 s after the loader's first frame) is 6 s behind.
    ASSERT_TRUE(StepUntil([this] { return m_world.time().time >= m_mainLoadedAt + 6.0; }, 7.0));
    EXPECT_FALSE(LoadCompleted());
    EXPECT_EQ(Bar()->value(), held);
    ASSERT_TRUE(StepUntil([this] { return LoadCompleted(); }, 1.0));
    EXPECT_EQ(Bar()->value(), 2.0f);
    // The limit is the 0.1 s before the load starts plus the 6 s minimum, with six frames of slack
    // for stepping.
    EXPECT_LE(m_world.time().time - main, 6.1 + 6 * kFrame);
}

TEST_F(GUIMainLoadTest, AnOpenInfoPanelOfTheSplashStopsTheCountedTimeAfterTheLoad) {
    WithSplash();
    const double main = StartToMain();
    // The panel belongs to the splash, so the test waits for it to exist before using it.
    ASSERT_TRUE(StepUntil([this] { return m_promotion.infoPanel.Get() != nullptr; }, 1.0));
    EXPECT_EQ(m_promotion.asked, KxLib::CrossPromotion::AdType::LoadScreen);
    m_promotion.infoPanel->SetActive(true);
    // Ten seconds is well past the normal completion at about 6.1 s, so an uncompleted load here
    // can be put down to the open panel.
    ASSERT_TRUE(StepUntil([this, main] { return m_world.time().time >= main + 10.0; }, 11.0));
    EXPECT_FALSE(LoadCompleted());
    m_promotion.infoPanel->SetActive(false);
    // The load itself counted a few frames; the rest of the six seconds follows the panel.
    ASSERT_TRUE(StepUntil([this] { return LoadCompleted(); }, 7.0));
    // The panel closes at 10 s and about 6 s are still to count, which gives 16 s. The 0.1 s less
    // allows for the few frames counted before the panel opened.
    EXPECT_GE(m_world.time().time - main, 15.9);
    // The splash is put away (deactivated) while the interstitial is asked for.
    EXPECT_TRUE(UntilMenu(1.0));
}

TEST_F(GUIMainLoadTest, WithTheContinueButtonOnTheLoaderWaitsForContinue) {
    WithSplash();
    // Repeats the splash switch beside the button's key, so both are set even if this call
    // replaces the values given by WithSplash.
    SetRemote({{"double_crosspromotion_active", "true"}, {"show_continue_button", "true"}});
    StartToMain();
    ASSERT_TRUE(StepUntil([this] { return LoadCompleted(); }, 8.0));
    EXPECT_TRUE(m_promotion.continueButton->activeSelf());
    // UntilMenu returns an empty optional when the time runs out, so this expects five further
    // seconds without the menu.
    EXPECT_FALSE(UntilMenu(5.0));
    EXPECT_FALSE(Bar()->gameObject().activeSelf());
    // The click alone ends the wait. The same loader stood still for five seconds just before.
    m_promotion.splash->ContinueButtonOnClick();
    EXPECT_TRUE(UntilMenu(1.0));
}

TEST_F(GUIMainLoadTest, WithTheContinueButtonOnClosingTheSplashAlsoOpensTheMenu) {
    WithSplash();
    SetRemote({{"double_crosspromotion_active", "true"}, {"show_continue_button", "true"}});
    StartToMain();
    ASSERT_TRUE(StepUntil([this] { return LoadCompleted(); }, 8.0));
    // The second way out of the same wait: no Continue click happens in this test.
    m_promotion.splash->ClosePromotion();
    EXPECT_TRUE(UntilMenu(1.0));
}

// The button is part of the splash. With the key set but no splash there is nothing to click, so
// waiting for it would hold the player on the loader for good.
TEST_F(GUIMainLoadTest, WithoutASplashTheContinueButtonKeyChangesNothing) {
    SetRemote({{"show_continue_button", "true"}});
    const double main = StartToMain();
    const std::optional<double> menu = UntilMenu(8.0);
    // Asserted first, because the next line dereferences the optional.
    ASSERT_TRUE(menu);
    EXPECT_LE(*menu - main, 6.1 + 6 * kFrame);
}

TEST_F(GUIMainLoadTest, ARefusedSplashLeavesTheLoadAsWithout) {
    WithSplash();
    // The switch is on and the service is installed, so the refusal is the one difference from a
    // shown splash. It is set before the start, when the loader asks.
    m_promotion.refuse = true;
    const double main = StartToMain();
    const std::optional<double> menu = UntilMenu(8.0);
    ASSERT_TRUE(menu);
    EXPECT_LE(*menu - main, 6.1 + 6 * kFrame);
}

// Runs with no interstitial to fill, so after completion the loader sits waiting for an ad. That
// wait is the span in which a focus loss counts.
TEST_F(GUIMainLoadTest, FocusLostBeforeTheLoadCompletedDoesNothingAndAfterItOpensTheMenuAtOnce) {
    m_layer.SetFill({.interstitial = false});
    StartToMain();
    // Sixty frames fall well short of the 6 s minimum, so the focus is lost while the load is
    // still incomplete.
    Steps(60);
    m_world.SendApplicationFocus(false);
    Steps(2);
    EXPECT_NE(Loader(), nullptr);
    EXPECT_NE(TopScreen(), kMainMenu);
    ASSERT_TRUE(StepUntil([this] { return LoadCompleted(); }, 8.0));
    // Waiting for an interstitial: losing the focus hands over now; gaining it does nothing.
    m_world.SendApplicationFocus(true);
    Steps(2);
    EXPECT_NE(TopScreen(), kMainMenu);
    m_world.SendApplicationFocus(false);
    // The short limit ties the menu to the focus loss and not to the end of the ad wait, which
    // comes later.
    EXPECT_TRUE(UntilMenu(0.5));
    // The interstitial wait ends in the ad layer later; the hand-over happens once.
    Steps(11 * 60);
    // A second hand-over would show up here as another screen on the stack, and in the next line
    // as another ad request.
    EXPECT_EQ(Manager()->guiStack(), std::vector<int>{kMainMenu});
    EXPECT_EQ(m_games.requests().size(), 1u);
}

// The counter is stored as 1 but has moved on to 2 by the end of the start, so none of the
// first-session events may appear.
TEST_F(GUIMainLoadTest, TheFirstSessionEventsAreRaisedOnlyWhileTheCounterIsOne) {
    Configuration::SetSessionCounter(1);
    Configuration::SaveValues();
    ASSERT_TRUE(StartToMain() > 0.0);
    ASSERT_TRUE(UntilMenu(8.0));
    Steps(30);
    EXPECT_EQ(Configuration::sessionCounter(), 2);
    for (const char* const event : {"GDPR_shown", "GDPR_not_shown", "Load_started", "Load_finished", "Load_callback",
                                    "First_main_menu"}) {
        EXPECT_FALSE(HasAny(event)) << event;
    }
    // Shows that events were being recorded at all, without which the absences above would prove
    // nothing.
    EXPECT_TRUE(HasAny("App_loaded"));
}

// Frame rate, touch and sleep settings must hold within two frames. The loading priority and the
// ad layer's in-game state are checked ten frames later.
TEST_F(GUIMainLoadTest, TheLoaderPreparesTheSession) {
    StartToMain();
    Steps(2);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::Current().multiTouchEnabled());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    Steps(10);
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
    EXPECT_TRUE(m_layer.inGame());
}

}  // namespace
