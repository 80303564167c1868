/*
 * Drives the missions map through the real screen manager, frame by frame, and checks how progress
 * moves along it. A test prepares the save, opens the map and steps until an expected screen is on
 * top. The stored cursor names the current level, such as "A004", or holds "levelsCompletes;" and
 * a button index once the map is finished. It moves as soon as the map is made, while padlocks,
 * stations and popups follow in a timed sequence, so many checks look at the state before and
 * after that sequence. Most tests pass through EnterFirstTime first, to get the first entry's own
 * popup out of the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/widgets/progress/stars_controller.h"
#include "support/component_fields.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "run/missions/tovo_station.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/levels_cursor.h"
#include "levels_menu_fixture.h"

namespace {

using UI::ConstGUI;
using ZK::UI::ButtonLevelSL;

class LevelsMenuTest : public test::LevelsMenuWorld {
protected:
    static std::string Selected() { return Configuration::lastSelectedMissionLevelId().value_or("<none>"); }
    // The top screen's "callback" extra (the station screen's close handler).
    UI::Action TopCallback() const {
        // The result is an empty action when there is no screen or no such extra, so callers check
        // it before use.
        const UI::GUIBase* const top = manager->currentGUI();
        return top ? top->GetObjectExtra<UI::Action>("callback", nullptr) : nullptr;
    }
    // First entry up to level 1's popup, closed again.
    void EnterFirstTime() {
        OpenMap();
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on.
        ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
        CloseTop();
    }
    // Back from a run that earned the level's first star: the map opens and plays its sequence
    // up to the next level's popup.
    void FinishAndReturn(const int number, const float stars = 1.0f) {
        // The progress has to be saved before the map opens, because the map looks for a
        // just-finished level while it is made. Callers step on to the popup themselves.
        Finish(number, stars);
        OpenMap();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(LevelsMenuTest, TheFirstEntryMakesLevelOneCurrentUnlocksItAndOpensItsPopup) {
    OpenMap();
    EXPECT_EQ(Cursor(), "A001") << "written when the map is made";
    EXPECT_FALSE(LevelOf(1)->unlocked()) << "unlocked only at the end of the opening routine";
    ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
    EXPECT_TRUE(LevelOf(1)->unlocked());
    // The selection uses the level's resource path, the cursor its id: "City1/Level1" and "A001"
    // are the same level.
    EXPECT_EQ(Selected(), "City1/Level1");
    EXPECT_TRUE(Map()->indicator()->gameObject().activeSelf()) << "the marker is shown";
    EXPECT_FALSE(LevelOf(2)->unlocked());
    CloseTop();
    EXPECT_TRUE(Map()->inputActive());
}

// The opening tour (2 s here) runs only while "level_animate_list" is 1; otherwise 0.5 s pass.
TEST_F(LevelsMenuTest, TheOpeningTourRunsOnlyWhenTheRemoteSwitchIsOne) {
    struct Case {
        const char* remote;
        int minFrames;
        int maxFrames;
    };
    // At 60 frames a second the tour takes 120 frames and the short wait 30; the rest of each
    // range is the opening around them. The ranges do not overlap, so a switch read the wrong way
    // round fails.
    for (const Case c : {Case{"1", 180, 260}, Case{"0", 80, 120}}) {
        SCOPED_TRACE(c.remote);
        SetRemote({{"level_animate_list", c.remote}});
        // Without a cursor the next opening counts as a first entry again, which the second case
        // needs to get its popup.
        FilePlayerPrefs::DeleteKey("GUILevelUnlock");
        OpenMap();
        int frames = 0;
        // The cap ends the loop if the popup never comes; 600 frames then break the upper bound.
        while (Top() != ConstGUI::selectLevel && frames < 600) {
            Steps(1);
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        CloseTop();
    }
}

// The walk of a new player: level 1 to 3, the station after level 3 with its ticket screen,
// then level 4; the cursor names the next level before anything plays.
TEST_F(LevelsMenuTest, AWalkThroughTheFirstLevelsAndTheStationMovesTheCursorStepByStep) {
    EnterFirstTime();
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        Finish(number, 1.0f);
        // The loading screen holds the sequence back, so the saved state can be seen before the
        // padlock opens. Lowering it below lets the sequence run.
        OpenMapUnderLoading();
        const std::string next = "A00" + std::to_string(number + 1);
        EXPECT_EQ(Cursor(), next) << "before anything plays";
        EXPECT_FALSE(LevelOf(number + 1)->unlocked()) << "the padlock opens in the sequence";
        manager->SetLoadingActive(false);
        ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
        EXPECT_TRUE(LevelOf(number + 1)->unlocked());
        EXPECT_EQ(Selected(), "City1/Level" + std::to_string(number + 1));
        EXPECT_EQ(Map()->indicator()->transform().position(), Button(number + 1)->transform().position());
        CloseTop();
    }

    Finish(3, 1.0f);
    OpenMapUnderLoading();
    // The cursor already names level 4 although the station comes first on the way: stations are
    // never the cursor's target here.
    EXPECT_EQ(Cursor(), "A004");
    EXPECT_TRUE(TovoStation::Load("T001")->unlocked()) << "the station is unlocked and saved first";
    EXPECT_EQ(Top(), ConstGUI::levelsMenu);
    manager->SetLoadingActive(false);
    ASSERT_TRUE(RunUntilTop(ConstGUI::tovoStation));
    EXPECT_EQ(Selected(), "T001");
    // The handler is taken while the station screen is still on top and handed to CloseTop below;
    // running it is what carries the sequence on to level 4.
    const UI::Action ticketComplete = TopCallback();
    ASSERT_TRUE(ticketComplete);
    EXPECT_TRUE(TovoStation::Load("T001")->activated()) << "the grey fade ended";
    // A separate instance claims the ticket in place of the station screen and is then destroyed.
    // The map's own button must still see the claim, as checked at the end.
    TovoStation* const station = TovoStation::Insantiate("T001");
    ASSERT_TRUE(station->Claim());
    world.Destroy(&station->gameObject());
    CloseTop(ticketComplete);
    ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
    EXPECT_EQ(Selected(), "City1/Level4");
    EXPECT_TRUE(LevelOf(4)->unlocked());
    EXPECT_EQ(Cursor(), "A004");
    EXPECT_TRUE(Station("T001")->IsTicketClaimed());
}

// An app stop before the sequence played: the next opening finds the next level current and
// unlocks it together with the stations before it.
TEST_F(LevelsMenuTest, AnAppStopDuringTheSequenceReopensAtTheNextLevel) {
    struct Case {
        int finished;
        const char* next;
        int nextNumber;
    };
    EnterFirstTime();
    for (const int number : {1, 2}) {
        FinishAndReturn(number);
        ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
        CloseTop();
    }
    // The order matters: the first case leaves level 4 unlocked, the state in which the second
    // finishes it. Case 3 has a station between the two levels, case 4 has none.
    for (const Case c : {Case{3, "A004", 4}, Case{4, "A005", 5}}) {
        SCOPED_TRACE(c.finished);
        Finish(c.finished, 2.0f);
        OpenMapUnderLoading();
        EXPECT_EQ(Cursor(), c.next);
        // Stopping drops every unsaved change, so a cursor that still names the next level was
        // written to the file.
        StopApp();
        manager->SetLoadingActive(false);
        EXPECT_EQ(Cursor(), c.next) << "saved";
        EXPECT_FALSE(LevelOf(c.nextNumber)->unlocked());
        OpenMap();
        // One second is enough, since the unlocking is done directly on opening and not by the
        // sequence.
        Steps(60);
        EXPECT_TRUE(LevelOf(c.nextNumber)->unlocked());
        EXPECT_TRUE(TovoStation::Load("T001")->unlocked());
        EXPECT_TRUE(TovoStation::Load("T001")->activated());
        EXPECT_EQ(Top(), ConstGUI::levelsMenu) << "no sequence without a just-finished level";
        EXPECT_FALSE(Shown(test::GetField<engine::Ref<engine::GameObject>>(*Button(c.nextNumber), "m_goLock")));
        EXPECT_EQ(Map()->GetCurrentLevelUnlock(), Button(c.nextNumber));
    }
}

TEST_F(LevelsMenuTest, TheLastLevelBeforeTheClosingStationEndsTheMapAndOpensTheStation) {
    EnterFirstTime();
    // The comma runs Unlock before Finish for each level. The state is built directly, without
    // playing eight sequences.
    for (int number = 1; number <= 8; ++number) LevelOf(number)->Unlock(), Finish(number, 1.0f);
    LevelOf(9)->Unlock();
    TovoStation::Load("T001")->Unlock();
    TovoStation::Load("T002")->Unlock();
    // The cursor has to stand on level 9 for its finish to count as the step that ends the map.
    LevelsCursor::Set("A009");
    FinishAndReturn(9, 3.0f);
    // Nine levels and three stations fill indices 0 to 11, so the closing station makes this
    // "levelsCompletes;11".
    EXPECT_EQ(Cursor(), "levelsCompletes;" + std::to_string(Station("T003")->GetSiblingIndex()));
    ASSERT_TRUE(RunUntilTop(ConstGUI::tovoStation));
    EXPECT_EQ(Selected(), "T003");
    EXPECT_TRUE(TovoStation::Load("T003")->unlocked());
    EXPECT_EQ(Map()->GetCurrentLevelUnlock(), nullptr);
}

// Every level of the first city and every station has its button, in the order of play: three
// levels, then a station.
TEST_F(LevelsMenuTest, TheMapHasAButtonForEveryLevelAndStationInTheOrderOfPlay) {
    OpenMap();
    const std::size_t levels = world.resources().ListFolder("Levels/City1").size();
    ASSERT_EQ(levels, 9u);
    // Starting at -1 lets the first button have index 0.
    int previous = -1;
    for (int number = 1; number <= static_cast<int>(levels); ++number) {
        SCOPED_TRACE(number);
        const ButtonLevelSL* const button = Button(number);
        ASSERT_NE(button, nullptr);
        EXPECT_GT(button->GetSiblingIndex(), previous);
        previous = button->GetSiblingIndex();
        // After levels 3, 6 and 9 the station number / 3 must follow directly. It then becomes the
        // previous button, so the next level has to lie beyond it.
        if (number % 3 != 0) continue;
        const std::string station = "T00" + std::to_string(number / 3);
        ASSERT_NE(Station(station), nullptr) << station;
        EXPECT_EQ(Station(station)->GetSiblingIndex(), previous + 1) << station;
        EXPECT_NE(TovoStation::Load(station), nullptr) << station;
        previous = Station(station)->GetSiblingIndex();
    }
}

// A map completed before levels 7 to 9 existed opens at level 7.
TEST_F(LevelsMenuTest, LevelsAddedAfterTheOldLastStationStartAtTheFirstNewLevel) {
    EnterFirstTime();
    for (int number = 1; number <= 6; ++number) LevelOf(number)->Unlock(), Finish(number, 1.0f);
    TovoStation::Load("T001")->Unlock();
    TovoStation::Load("T002")->Unlock();
    // Index 7 is the second station: levels 1 to 3 take 0 to 2, T001 takes 3, levels 4 to 6 take 4
    // to 6. The first button after it is level 7.
    LevelsCursor::Set("levelsCompletes;7");
    OpenMap();
    EXPECT_EQ(Cursor(), "A007");
    EXPECT_TRUE(LevelOf(7)->unlocked());
    EXPECT_EQ(Map()->GetCurrentLevelUnlock(), Button(7));
}

TEST_F(LevelsMenuTest, ALevelAddedAfterTheMapWasCompletedBecomesCurrent) {
    EnterFirstTime();
    for (int number = 1; number <= 5; ++number) LevelOf(number)->Unlock(), Finish(number, 1.0f);
    // Level 6 has index 6, in front of the stored 7, so it cannot be found by looking only past
    // the stored index. It counts because it has no progress yet.
    LevelsCursor::Set("levelsCompletes;7");
    OpenMap();
    EXPECT_EQ(Cursor(), "A006");
    EXPECT_TRUE(LevelOf(6)->unlocked());
    EXPECT_EQ(Map()->GetCurrentLevelUnlock(), Button(6));
}

TEST_F(LevelsMenuTest, TheLastButtonFinishedGivesTheInputBackAtTheEndOfTheSequence) {
    EnterFirstTime();
    for (int number = 1; number <= 9; ++number) LevelOf(number)->Unlock(), Finish(number, 1.0f);
    LevelsCursor::Set("A009");
    // A map whose last button is a level: the closing station taken out of the list.
    Station("T003")->transform().SetParent(nullptr);
    ButtonLevelSL* const last = Button(9);
    // Called directly, so the sequence runs on the shortened list; a reopened map would have its
    // station back.
    Map()->SetButtonLevelFinished(*last);
    EXPECT_EQ(Cursor(), "levelsCompletes;" + std::to_string(last->GetSiblingIndex()));
    // Four seconds cover the whole sequence, which must end without a popup because no button
    // follows.
    Steps(240);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu);
    EXPECT_TRUE(Map()->inputActive());
    // Input comes back in two places: the map's own flag and the raycast flag of these graphics. A
    // graphic left off would not take taps.
    for (const auto& graphic : test::GetField<std::vector<engine::Ref<engine::ui::Graphic>>>(*Map(), "m_EnableRayByFocus")) {
        EXPECT_TRUE(graphic->raycastTarget);
    }
    const auto stars = test::GetField<engine::Ref<StarsController>>(*last, "m_starsController");
    EXPECT_TRUE(test::GetField<std::vector<engine::Ref<engine::GameObject>>>(*stars, "m_stars")[0]->activeSelf());
}

TEST_F(LevelsMenuTest, AReplayedLevelShowsItsStarsWithoutASequence) {
    EnterFirstTime();
    FinishAndReturn(1);
    ASSERT_TRUE(RunUntilTop(ConstGUI::selectLevel));
    CloseTop();
    // The cursor is on level 2 by now, so a better result on level 1 changes its stars but neither
    // moves the cursor nor starts a sequence.
    Finish(1, 3.0f);
    OpenMap();
    Steps(120);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu);
    EXPECT_EQ(Cursor(), "A002");
    ButtonLevelSL* const first = Button(1);
    const auto stars = test::GetField<engine::Ref<StarsController>>(*first, "m_starsController");
    int shown = 0;
    for (const auto& star : test::GetField<std::vector<engine::Ref<engine::GameObject>>>(*stars, "m_stars")) shown += Shown(star);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(test::GetField<engine::Ref<engine::ui::Image>>(*first, "m_image")->sprite, "UI/Levels/ButtonLevelComplete");
    EXPECT_EQ(test::GetField<engine::Ref<engine::ui::Text>>(*first, "m_LvlNumber")->text, "1");
}

TEST_F(LevelsMenuTest, ALockedLevelShakesItsPadlockOnceForTwoQuickTaps) {
    EnterFirstTime();
    ButtonLevelSL* const locked = Button(3);
    auto* const padlock = test::GetField<engine::Ref<engine::Animation>>(*locked, "m_animationIconLock").Get();
    locked->OnClick();
    // Six frames put the clip 0.1 s in. A restart by the second tap would leave it about one frame
    // in, below the time noted here.
    Steps(6);
    const float time = padlock->GetState("AnimationPressPadlockLock")->time;
    EXPECT_GT(time, 0.0f);
    locked->OnClick();
    Steps(1);
    EXPECT_GT(padlock->GetState("AnimationPressPadlockLock")->time, time) << "not restarted";
    EXPECT_EQ(Top(), ConstGUI::levelsMenu);
}

TEST_F(LevelsMenuTest, AnUnlockedLevelOpensItsPopupOnlyWhileTheMapTakesInput) {
    EnterFirstTime();
    Map()->SetInputActive(false);
    Button(1)->OnClick();
    Steps(30);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu);
    // The forced click skips the input check that stopped OnClick just above, on the same button
    // and with input still off.
    Button(1)->OnForceClick();
    EXPECT_TRUE(RunUntilTop(ConstGUI::selectLevel, 60));
}

TEST_F(LevelsMenuTest, TheBackKeyFadesToTheMainMenu) {
    EnterFirstTime();
    Map()->OnCancel();
    EXPECT_TRUE(RunUntilTop(ConstGUI::mainMenu, 240));
    EXPECT_FALSE(manager->Contains(ConstGUI::levelsMenu));
}

TEST(ButtonLevelSL, GetNumberStarCountsWholeStars) {
    struct Case {
        float progress;
        int stars;
    };
    // The fraction is cut off, not rounded, and the result is held between 0 and 3: 2.99 gives 2,
    // 4.0 gives 3 and -1.0 gives 0.
    for (const Case c : {Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 1}, Case{1.5f, 1}, Case{2.0f, 2}, Case{2.99f, 2},
                         Case{3.0f, 3}, Case{4.0f, 3}, Case{-1.0f, 0}}) {
        EXPECT_EQ(ButtonLevelSL::GetNumberStar(c.progress), c.stars) << c.progress;
    }
}

}  // namespace
