/*
 * Checks the popup shown before a level: its objective, title and stars, and the ways out of it.
 * The popup takes its level from the last selected id in Configuration, so Open stores the id
 * before it shows the screen. Play leads to the loading screen, either at once or after a trial
 * offer whose callback resumes the loading. Closing leads back to the map, which must take input
 * again.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/sets/set_manager.h"
#include "engine/ui/mesh_text.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "run/rules/levels/level.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/missions/gui_select_level.h"
#include "levels_menu_fixture.h"
#include "support/component_fields.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUISelectLevel;

class GUISelectLevelTest : public test::LevelsMenuWorld {
protected:
    // The popup of the level, as the map opens it.
    GUISelectLevel* Open(const std::string& id) {
        Configuration::SetLastSelectedMissionLevelId(id);
        manager->ShowPopup(ConstGUI::selectLevel);
        Steps(20);
        // The result is null when no popup came up, so callers assert it before use.
        return world.FindObjectOfType<GUISelectLevel>();
    }
    static std::string TextOf(const GUISelectLevel& popup, const char* field) {
        const auto label = test::GetField<engine::Ref<StringTMSettings>>(popup, field);
        const auto* const text = label ? label->GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : "<none>";
    }
};

// Up to 3 stars the next threshold; beyond, none.
TEST_F(GUISelectLevelTest, TheObjectiveNamesTheQuantityOfTheNextStar) {
    struct Case {
        float progress;
        int target;
    };
    Level* const level = LevelOf(2);
    // The targets are read from the level itself, so the table holds for any thresholds. Reaching
    // a star moves on to the next: 1.0 already asks for the second. Both 2.0 and 3.0 give the
    // third, and only progress above 3 gives -1.
    for (const Case c : {Case{0.0f, level->firstStarQuantity()}, Case{0.5f, level->firstStarQuantity()},
                         Case{1.0f, level->secondStarQuantity()}, Case{1.9f, level->secondStarQuantity()},
                         Case{2.0f, level->thirdStarQuantity()}, Case{3.0f, level->thirdStarQuantity()},
                         Case{3.5f, -1}}) {
        SCOPED_TRACE(c.progress);
        level->levelData().SetProgress(c.progress);
        EXPECT_EQ(GUISelectLevel::TargetQuantity(*level), c.target);
    }
}

TEST_F(GUISelectLevelTest, ThePopupLoadsTheLevelWithBackslashesAndShowsItsNumberAndStars) {
    Finish(3, 2.0f);
    // The literal holds a single backslash; the popup must find the same level as with
    // "City1/Level3".
    GUISelectLevel* const popup = Open("City1\\Level3");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->level(), nullptr);
    EXPECT_EQ(popup->level()->levelNumber(), 3);
    EXPECT_EQ(TextOf(*popup, "m_titleString"), "Level 3");
    // Two seconds let the star display finish before its objects are counted. Progress 2.0 lights
    // the first two of three.
    Steps(120);
    const auto progress = test::GetField<engine::Ref<ProgressController>>(*popup, "m_progressController");
    const auto stars = test::GetField<engine::Ref<StarsController>>(*progress, "m_starsController");
    const auto objects = test::GetField<std::vector<engine::Ref<engine::GameObject>>>(*stars, "m_stars");
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf());
}

TEST_F(GUISelectLevelTest, PlayOpensTheLoadingScreenForTheMissionAndThenClosesMapAndPopup) {
    // The offer is tied to level 99, so Play on level 1 goes straight to the loading screen.
    SetRemote({{"sets_try_popup_levels", "99"}, {"sets_try_popup_levels_probability", "-1"}});
    // The manager is made after the remote values are set and gets two frames to start, so the
    // offer settings are there before Play asks for them.
    ZK::SetManager::Instance();
    Steps(2);
    OpenMap();
    GUISelectLevel* const popup = Open("City1/Level1");
    ASSERT_NE(popup, nullptr);
    popup->ContinueButtonOnClick();
    // Loading is active within the click itself, with no frame in between; the map and popup may
    // take up to a second to go.
    EXPECT_TRUE(ZK::UI::GUILoadingIngame::LoadingActive());
    const auto* const loading = world.FindObjectOfType<ZK::UI::GUILoadingIngame>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetIntExtra("gui", -1), ConstGUI::ingameMissions) << "the missions in-run screen next";
    Steps(60);
    EXPECT_FALSE(manager->Contains(ConstGUI::levelsMenu));
    EXPECT_FALSE(manager->Contains(ConstGUI::selectLevel));
}

TEST_F(GUISelectLevelTest, ATrialSetOfferComesFirstAndTheLevelLoadsWhenItsCallbackRuns) {
    SetRemote({{"sets_try_popup_levels", "2"}, {"sets_try_popup_levels_probability", "0"}});
    ZK::SetManager::Instance();
    Steps(2);
    OpenMap();
    GUISelectLevel* const popup = Open("City1/Level2");
    ASSERT_NE(popup, nullptr);
    popup->ContinueButtonOnClick();
    Steps(5);
    EXPECT_EQ(Top(), ConstGUI::sets);
    EXPECT_EQ(manager->currentGUI()->GetIntExtra("index", -1), ConstGUI::Sets::trySet);
    EXPECT_FALSE(ZK::UI::GUILoadingIngame::LoadingActive());
    // The sets screen is a container: the callback sits on the page inside it, not on the screen
    // the manager reports.
    auto* const sets = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
    ASSERT_NE(sets, nullptr);
    ASSERT_NE(sets->currentGUI(), nullptr);
    const UI::Action callback = sets->currentGUI()->GetObjectExtra<UI::Action>("callback", nullptr);
    ASSERT_TRUE(callback);
    // Running the callback by hand replaces closing the offer. Loading was still off a moment ago,
    // so this call alone starts it.
    callback();
    EXPECT_TRUE(ZK::UI::GUILoadingIngame::LoadingActive());
}

TEST_F(GUISelectLevelTest, CloseAndTheBackKeyReturnToTheFocusedMap) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        OpenMap();
        // Four seconds let the opening finish, so a popup it shows by itself is closed below and
        // not mistaken for the one under test.
        Steps(240);
        while (Top() == ConstGUI::selectLevel) CloseTop();
        GUISelectLevel* const popup = Open("City1/Level1");
        ASSERT_NE(popup, nullptr);
        backKey ? popup->OnCancel() : popup->CloseButtonOnClick();
        Steps(30);
        EXPECT_EQ(Top(), ConstGUI::levelsMenu);
        EXPECT_FALSE(Map()->animatedGUI());
        EXPECT_TRUE(Map()->inputActive());
    }
}

}  // namespace
