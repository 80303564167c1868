// The main menu's mode buttons and outfit badge on the game's real road: remote button states
// hide and order the buttons, the remote shuffle draws one stored order, and the outfit button's
// badge goes once the player has opened the outfits.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/prefs/file_player_prefs.h"
#include "screens/support/game_start_world.h"

namespace {

constexpr const char* kMenu = "GUI Manager/Content/GUI_MainMenu(Clone)";

// Each test calls OpenMenu() first, which starts the game with the wanted remote values and caches
// the "Buttons" transform. Order() and Shown() then read the live hierarchy through that cached
// pointer, so neither may be called before the menu has come up.
class MainMenuButtons : public test::GameStartWorld {
protected:
    // The remote values go in before StartToMain(), so the menu is built with them in force. A
    // failed ASSERT here leaves this helper and not the calling test, and m_buttons then stays
    // null.
    void OpenMenu(std::map<std::string, std::string> remote = {}) {
        SetRemote(std::move(remote));
        StartToMain();
        ASSERT_TRUE(UntilMenu(30.0).has_value());
        Steps(2);
        m_buttons = &Object("Buttons")->transform();
    }
    // Looks the path up below the menu's own transform; a missing menu and a missing child both
    // give null.
    engine::GameObject* Object(const std::string& path) const {
        engine::GameObject* const menu = m_world.Find(kMenu);
        engine::Transform* const found = menu ? menu->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // The buttons' names in child order, inactive ones included.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_buttons->childCount(); ++i) names.push_back(m_buttons->GetChild(i)->gameObject().name());
        return names;
    }
    // Reads the button's own active flag, not that of its parents. The name must be a child of
    // "Buttons", because the result of Find is dereferenced unchecked.
    bool Shown(const std::string& button) const { return m_buttons->Find(button)->gameObject().activeSelf(); }

    engine::Transform* m_buttons = nullptr;
};

const std::vector<std::string> kAuthored = {"BtnModeEndless", "BtnModeLevels", "BtnModeMultiplayer", "BtnMiniGameSnake"};

TEST_F(MainMenuButtons, TheDefaultStatesLeaveEveryButtonShownInPlaceAndTheBadgeOn) {
    OpenMenu();
    ASSERT_NE(m_buttons, nullptr);
    EXPECT_EQ(Order(), kAuthored);
    for (const std::string& button : kAuthored) EXPECT_TRUE(Shown(button)) << button;
    EXPECT_EQ(FilePlayerPrefs::GetString("order_button_menu", ""), "") << "no shuffle without the remote switch";

    engine::GameObject* const alert = Object("BottomBar/BtnCustom/Alert");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->activeSelf()) << "the outfits were never opened";
    // Runs the click handlers directly, without a touch. The one click has to do both things
    // checked below: store the flag and hide the badge.
    Object("BottomBar/BtnCustom")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(FilePlayerPrefs::GetInt("UISetsFlow", 0), 1);
    EXPECT_FALSE(alert->activeSelf());
}

TEST_F(MainMenuButtons, RemoteStatesHideAButtonAndOrderTheRestByPosition) {
    // The number after the semicolon is the target place: snake 0, multiplayer 1, levels 2,
    // endless 3. Levels is hidden yet still takes its place, as Order() also lists inactive
    // buttons. "TRUE" shows that the case of the word does not matter.
    OpenMenu({{"main_menu_endless_btn_state", "true;3"},
              {"main_menu_levels_btn_state", "false;2"},
              {"main_menu_multiplayer_btn_state", "TRUE;1"},
              {"main_menu_snake_btn_state", "true;0"}});
    EXPECT_EQ(Order(), (std::vector<std::string>{"BtnMiniGameSnake", "BtnModeMultiplayer", "BtnModeLevels", "BtnModeEndless"}));
    EXPECT_FALSE(Shown("BtnModeLevels"));
    EXPECT_TRUE(Shown("BtnModeMultiplayer"));
}

TEST_F(MainMenuButtons, APositionMissingOrAValueThatDoesNotReadLeavesTheOrderAlone) {
    // Endless asks for place 3 and would leave the front if positions were applied one by one. The
    // -1 for levels counts as no position, and the snake value has no semicolon at all.
    OpenMenu({{"main_menu_endless_btn_state", "true;3"},
              {"main_menu_levels_btn_state", "true;-1"},
              {"main_menu_multiplayer_btn_state", "true;1"},
              {"main_menu_snake_btn_state", "false"}});
    EXPECT_EQ(Order(), kAuthored) << "one button keeps its place, so none moves";
    EXPECT_TRUE(Shown("BtnMiniGameSnake")) << "a value without two parts changes nothing";
}

TEST_F(MainMenuButtons, TheRemoteShuffleStoresOneOrderOfAllButtonsAndAppliesIt) {
    OpenMenu({{"mainmenu_buttons_random_pos", "true"}});
    const std::string stored = FilePlayerPrefs::GetString("order_button_menu", "");
    std::string applied;
    // Rebuilds the stored form from the live order: names joined by semicolons, with none before
    // the first.
    for (const std::string& name : Order()) applied += (applied.empty() ? "" : ";") + name;
    EXPECT_EQ(stored, applied) << "the drawn order is the one applied";
    // The draw can give any order, the authored one included, so only the set of names is
    // compared; a lost or doubled button would still show up.
    std::vector<std::string> sorted = Order();
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected = kAuthored;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << "every button once";
}

}  // namespace
