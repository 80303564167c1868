/*
 * Runs a panel that shows itself when its currency changes, lets its counter count to the new
 * stock and hides again. The panel starts the count, since its counter has auto update off. Tests
 * change the stock, step frames until isShowing turns false and then read the counter's text and
 * the clips. Panel and counter share one inventory, so a change made in the middle of a show
 * reaches the panel too.
 */
#include "screens/counters/panel_currency_animated.h"

#include <gtest/gtest.h>

#include <string>

#include "counters_fixture.h"
#include "engine/animation/animation_state.h"
#include "screens/counters/currency_counter_animated.h"

namespace {

// A coin panel with 0.25 s show and hide clips, 0.25 s before and after a 0.5 s count, around
// a counter that does not follow the stock by itself.
class PanelCurrencyAnimatedTest : public test::CountersTest {
protected:
    PanelCurrencyAnimatedTest() {
        engine::GameObject* const object = world->CreateGameObject("Panel");
        // Stays inactive until all fields are set, so the panel wakes with its clips, times and
        // counter in place.
        object->SetActive(false);
        animation = Clips(*object, {"Show", "Hide"});
        counter = Make<CurrencyCounterAnimated>("Counter", [](CurrencyCounterAnimated& c) {
            test::SetField(c, "m_currencyType", CurrencyType::virtualCoin);
            test::SetField(c, "m_autoUpdate", false);
        });
        // Under an inactive parent the counter is inactive as well; both come on together when the
        // panel's object is switched on below.
        counter->transform().SetParent(&object->transform());
        panel = object->AddComponent<PanelCurrencyAnimated>();
        test::SetField(*panel, "m_animation", engine::Ref<engine::Animation>(animation));
        test::SetField(*panel, "m_showName", std::string("Show"));
        test::SetField(*panel, "m_hideName", std::string("Hide"));
        test::SetField(*panel, "m_timeBeforeToSum", 0.25F);
        test::SetField(*panel, "m_timeToSum", 0.5F);
        test::SetField(*panel, "m_timeAfterToSum", 0.25F);
        test::SetField(*panel, "m_currencyCounterAnimated", engine::Ref<CurrencyCounterAnimated>(counter));
        object->SetActive(true);
        Step();
    }

    struct Show {
        // Stays -1 when the show has not ended within the frames that Run allows.
        int endFrame = -1;
        std::string shown;
    };
    // A change to 100, and one to 300 `secondAt` frames later (none when negative).
    Show Run(const int secondAt) {
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, 100.0F);
        Show show;
        // The clips, waits and count add up to 1.5 s, or 12 frames of 1/8 s. The limit of 40
        // leaves ample room and still ends a show that hangs.
        for (int frame = 1; frame <= 40 && show.endFrame < 0; ++frame) {
            // Frames start at 1, so a negative secondAt matches none of them and the second change
            // is left out.
            if (frame == secondAt) inventory->SetCurrencyStock(CurrencyType::virtualCoin, 300.0F);
            Step();
            if (!panel->isShowing()) show.endFrame = frame;
        }
        show.shown = TextOf(*counter);
        return show;
    }

    engine::Animation* animation = nullptr;
    CurrencyCounterAnimated* counter = nullptr;
    PanelCurrencyAnimated* panel = nullptr;
};

TEST_F(PanelCurrencyAnimatedTest, AShowCountsToTheStockAndEndsHidden) {
    const Show show = Run(-1);
    EXPECT_GT(show.endFrame, 0) << "the show ends";
    EXPECT_EQ(show.shown, "100");
    // The counter's duration is the panel's m_timeToSum, handed over for the count.
    EXPECT_FLOAT_EQ(counter->timeSum(), 0.5F);
    EXPECT_FALSE(animation->IsPlaying("Show"));
    EXPECT_FALSE(animation->IsPlaying("Hide"));
}

TEST_F(PanelCurrencyAnimatedTest, AChangeDuringAShowDoesNotRestartItAndItsStockIsCounted) {
    // The first pass has no second change and records how long a show takes; the later passes must
    // end on the same frame. A restart would end them later.
    int alone = -1;
    for (const int secondAt : {-1, 1, 3}) {
        SCOPED_TRACE(secondAt);
        // Back to 0 while the panel is off, so that no show starts.
        panel->gameObject().SetActive(false);
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, 0.0F);
        panel->gameObject().SetActive(true);
        Step();
        const Show show = Run(secondAt);
        if (secondAt < 0) {
            alone = show.endFrame;
            continue;
        }
        EXPECT_EQ(show.endFrame, alone);
        EXPECT_EQ(show.shown, "300");
    }
}

TEST_F(PanelCurrencyAnimatedTest, OtherCurrenciesAndAnInactivePanelStartNothing) {
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 5.0F);
    EXPECT_FALSE(panel->isShowing());
    panel->gameObject().SetActive(false);
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 50.0F);
    EXPECT_FALSE(panel->isShowing());
    // The panel did not take the 50 either, because it was not listening while off.
    EXPECT_FLOAT_EQ(panel->currentStock(), 0.0F);
}

TEST_F(PanelCurrencyAnimatedTest, APanelSwitchedOffDuringAShowIsHiddenWhenSwitchedOn) {
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 100.0F);
    Step();
    panel->gameObject().SetActive(false);
    // Switching off stops the show but leaves the flag set; it is cleared when the panel comes
    // back on.
    EXPECT_TRUE(panel->isShowing());
    panel->gameObject().SetActive(true);
    EXPECT_FALSE(panel->isShowing());
    const engine::AnimationState* const hide = animation->GetState("Hide");
    EXPECT_FLOAT_EQ(hide->time, hide->length());
    // The clip's curve takes localScale.x from 0 to 1, so a scale of 1 means that the hide clip's
    // last pose was applied and not just its time set.
    EXPECT_FLOAT_EQ(panel->gameObject().transform().localScale().x, 1.0F) << "sampled at the hide clip's end";
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 120.0F);
    EXPECT_TRUE(panel->isShowing()) << "the next change shows again";
}

}  // namespace
