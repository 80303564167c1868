/*
 * Checks the tutorial overlays inside the endless in-run screen, and two tutorial panels on their
 * own. The overlays are driven through Messenger: a test broadcasts that a phase has started or
 * completed, then reads the visible panels, the finished flag and the analytics events without
 * stepping, so the overlay must react within the broadcast. OpenBasic and OpenSkatePark provide an
 * overlay already in place, and SecondsUntilGone measures its closing wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/tutorial_phase.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/run/analytics_fixture.h"
#include "screens/run/screens_fixture.h"
#include "screens/tutorial/gui_tutorial_balance.h"
#include "screens/tutorial/gui_tutorial_complete_endless.h"
#include "screens/tutorial/gui_tutorial_endless.h"
#include "screens/tutorial/gui_tutorial_skate_park.h"
#include "support/component_fields.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace {

using Tutorial = TovoEvent::TutorialEvents;

// The overlays inside the endless in-run screen, from the game's layouts, with analytics on.
class TutorialOverlays : public test::WithAnalytics<test::ScreensFixture> {
protected:
    TutorialOverlays() { screens.UseGameLayouts({UI::ConstGUI::basicTutorialIngame}); }

    // The in-run screen opened while the basic tutorial is pending inserts the basic overlay.
    GUITutorialEndless* OpenBasic() {
        // Must come before the screen opens, because the screen decides on opening whether to
        // insert the overlay.
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Crouch));
        const GUIInGameEndless* const run = OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless);
        return run ? run->gameObject().GetComponentInChildren<GUITutorialEndless>() : nullptr;
    }
    GUITutorialSkatePark* OpenSkatePark() {
        const GUIInGameEndless* const run = OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless);
        if (!run) return nullptr;
        // Unlike the basic overlay, this one is inserted by hand. It needs the in-run screen to be
        // open, since it is looked up among that screen's children.
        screens.manager().InsertIntoUI(UI::ConstGUI::skateParkTutorial);
        Steps(kSettleFrames);
        return run->gameObject().GetComponentInChildren<GUITutorialSkatePark>();
    }
    // The indexes of the panels shown.
    static std::vector<int> Shown(const GUITutorialBase& overlay) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < overlay.phasePanels().size(); ++i) {
            // activeSelf is the panel's own flag, so a hidden parent would not affect the result.
            if (overlay.phasePanels()[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const Record& record : EventsStartingWith("tutorial_")) names.push_back(record.name);
        return names;
    }
    // Steps until the overlay is gone; the seconds of game time that took.
    double SecondsUntilGone(const engine::Ref<GUITutorialBase>& overlay) {
        int frames = 0;
        // The Ref turns false once the overlay is destroyed. The limit of 80 frames makes a stuck
        // overlay return a wrong time instead of looping forever.
        while (overlay && frames < 80) {
            Steps(1);
            ++frames;
        }
        // The frame in which the overlay goes is counted too. The 3.125 expected for a 3 s wait is
        // 25 frames of 0.125 s: after 24 the wait is exactly zero, and only the next takes it
        // below.
        return frames * kFrame;
    }
};

TEST_F(TutorialOverlays, EachStartedBasicPhaseUpToTheBoardShowsItsOwnPanel) {
    GUITutorialEndless* const overlay = OpenBasic();
    ASSERT_NE(overlay, nullptr);
    // Panels 0 to 4 belong to the phases, and 5 is the closing panel.
    ASSERT_EQ(overlay->phasePanels().size(), 6u);
    EXPECT_EQ(Events(), std::vector<std::string>{"tutorial_begin"});
    for (int phase = 0; phase <= 4; ++phase) {
        Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseStarted, static_cast<TutorialPhase>(phase));
        // Comparing the whole list also proves that the previous phase's panel was hidden.
        EXPECT_EQ(Shown(*overlay), std::vector<int>{phase}) << phase;
    }
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseStarted, TutorialPhase::MovementTutorial);
    EXPECT_EQ(Shown(*overlay), std::vector<int>{4}) << "a later phase changes nothing";
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseCompleted, TutorialPhase::MoveRight);
    EXPECT_FALSE(overlay->isFinishTutorial()) << "only the board phase finishes the tutorial";
}

TEST_F(TutorialOverlays, CompletingTheBoardShowsTheClosingPanelReportsItAndRemovesTheOverlayAfterItsWait) {
    GUITutorialEndless* const overlay = OpenBasic();
    ASSERT_NE(overlay, nullptr);
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseStarted, TutorialPhase::Board);
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseCompleted, TutorialPhase::Board);
    EXPECT_TRUE(overlay->isFinishTutorial());
    EXPECT_EQ(Shown(*overlay), std::vector<int>{5});
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial_begin", "tutorial_complete"}));
    // The layout waits 3 s: gone in the frame the wait drops below zero.
    EXPECT_DOUBLE_EQ(SecondsUntilGone(engine::Ref<GUITutorialBase>(overlay)), 3.125);
    // The overlay is gone by now; this broadcast has no check of its own and must simply run
    // through without reaching it.
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseStarted, TutorialPhase::Jump);
}

TEST_F(TutorialOverlays, TheSkateParkOverlayShowsEveryStepAndLeavesAfterTheCompletedOne) {
    // Replaces the constructor's choice before any screen opens, so that the skate-park overlay
    // also comes from the game's layout.
    screens.UseGameLayouts({UI::ConstGUI::basicTutorialIngame, UI::ConstGUI::skateParkTutorial});
    GUITutorialSkatePark* const overlay = OpenSkatePark();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->phasePanels().size(), 12u);
    for (int step = 0; step <= 10; ++step) {
        Messenger::Broadcast<SkateParkTutorialPhase>(Tutorial::SkateParkPhaseStarted, static_cast<SkateParkTutorialPhase>(step));
        EXPECT_EQ(Shown(*overlay), std::vector<int>{step}) << step;
        EXPECT_FALSE(overlay->isFinishTutorial());
    }
    // The overlay follows started messages only; even the end is announced as the start of the
    // Completed phase, below.
    Messenger::Broadcast<SkateParkTutorialPhase>(Tutorial::SkateParkPhaseCompleted, SkateParkTutorialPhase::MoveRightStep11);
    EXPECT_EQ(Shown(*overlay), std::vector<int>{10}) << "a completed step changes nothing";
    Messenger::Broadcast<SkateParkTutorialPhase>(Tutorial::SkateParkPhaseStarted, SkateParkTutorialPhase::Completed);
    EXPECT_EQ(Shown(*overlay), std::vector<int>{11});
    EXPECT_TRUE(overlay->isFinishTutorial());
    // The layout waits 2 s.
    EXPECT_DOUBLE_EQ(SecondsUntilGone(engine::Ref<GUITutorialBase>(overlay)), 2.125);
    EXPECT_TRUE(Events().empty()) << "the skate-park overlay reports nothing";
}

TEST_F(TutorialOverlays, ABalancePanelFreezesTheGameAndRestoresTheScaleItFoundWhenDisabled) {
    std::vector<TutorialPhase> completed;
    // Kept in a variable so that the same callback can be removed later. It captures a local
    // vector by reference, so it must be removed before the test ends.
    const auto heard = Callback<TutorialPhase>::Bind(this, [&completed](TutorialPhase phase) { completed.push_back(phase); });
    Messenger::AddListener(Tutorial::BasicPhaseCompleted, heard);
    engine::GameObject* const panel = world.CreateGameObject("Balance");
    // Inactive until its phase is set, because the panel acts on activation.
    panel->SetActive(false);
    test::SetField(*panel->AddComponent<GUITutorialBalance>(), "m_tutorialPhase", TutorialPhase::MoveLeft);
    // The 0.5 pass tells restoring the earlier scale apart from simply resetting it to 1.
    for (const float scale : {0.5f, 1.0f}) {
        engine::Time::SetTimeScale(scale);
        panel->SetActive(true);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << scale;
        panel->GetComponent<GUITutorialBalance>()->OnCancel();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the back key leaves it frozen";
        panel->SetActive(false);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
    }
    Messenger::RemoveListener(Tutorial::BasicPhaseCompleted, heard);
    // One completion for each of the two passes, so cancelling and disabling together do not
    // report the phase twice.
    EXPECT_EQ(completed, (std::vector<TutorialPhase>{TutorialPhase::MoveLeft, TutorialPhase::MoveLeft}));
}

TEST_F(TutorialOverlays, TheTutorialCompletePanelGoesHomeOnlyWithInput) {
    engine::GameObject* const panel = world.CreateGameObject("Complete");
    auto* const complete = panel->AddComponent<GUITutorialCompleteEndless>();
    Steps(1);
    // The panel has no focus yet, so this click must be ignored; the two frames after it would
    // give a scene load time to show.
    complete->ButtonHomeOnClick();
    Steps(2);
    EXPECT_EQ(world.GetSceneByName("Home"), nullptr) << "input is off until the panel has focus";
    complete->Focus();
    // With focus, the back key is enough to go home.
    complete->OnCancel();
    ASSERT_TRUE(StepUntil([&] { return world.GetSceneByName("Home") != nullptr; }, 8));
    // The home scene must be the active one, not merely loaded beside another.
    EXPECT_EQ(&world.activeScene(), world.GetSceneByName("Home"));
}

}  // namespace
