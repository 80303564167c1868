/*
 * Checks how the menu's buttons are put into a random order that is drawn once and then kept, and
 * two small menu components that show or hide objects. The order lives in the preference
 * "order_button_menu" as button names joined by semicolons, and a remote switch decides whether it
 * is applied. Each shuffle test prepares the switch and the stored text, starts a new shuffler and
 * reads the result from the sibling order under the parent. The sets alert follows a stored flag
 * in the same way, so its state also survives a restart of the component.
 */
#include "screens/menu/gui_random_position_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "menu_fixture.h"
#include "support/log_capture.h"
#include "screens/menu/feedback_sets.h"
#include "screens/menu/mode_game_multiplayer_test.h"

namespace {

using test::MenuTest;

// Five buttons under one parent, all of them shuffled.
class RandomPositionButtonsTest : public test::MenuTest {
protected:
    // The buttons are created in one order that serves both as sibling order and as list order, so
    // a test can tell which of several matches comes first.
    RandomPositionButtonsTest() {
        parent = world->CreateGameObject("Buttons");
        for (const char* name : {"BtnEndless", "BtnLevels", "BtnMultiplayer", "BtnSnake", "BtnStore"}) {
            engine::GameObject* const button = world->CreateGameObject(name);
            button->transform().SetParent(&parent->transform());
            buttons.emplace_back(button);
        }
    }

    // A start of the menu.
    void Shuffle() {
        engine::GameObject* const object = world->CreateGameObject("Shuffler");
        // The object stays inactive until the list is filled. Otherwise the component could start
        // with no buttons to arrange.
        object->SetActive(false);
        auto* const shuffler = object->AddComponent<GUIRandomPositionButtons>();
        shuffler->menuButtons() = buttons;
        object->SetActive(true);
        // One frame lets the new component start. Earlier shufflers stay in the world, and the
        // parent keeps its order between calls.
        world->Step();
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const engine::Transform* const child : parent->transform().children()) names.push_back(child->gameObject().name());
        return names;
    }
    static std::string Stored() { return FilePlayerPrefs::GetString("order_button_menu", ""); }

    engine::GameObject* parent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> buttons;
};

TEST_F(RandomPositionButtonsTest, WithTheSwitchOffNothingIsDrawnNorApplied) {
    // The stored order is the exact reverse of the current one, so applying it by mistake could
    // not go unnoticed.
    FilePlayerPrefs::SetString("order_button_menu", "BtnStore;BtnSnake;BtnMultiplayer;BtnLevels;BtnEndless");
    Shuffle();
    EXPECT_EQ(Order(), (std::vector<std::string>{"BtnEndless", "BtnLevels", "BtnMultiplayer", "BtnSnake", "BtnStore"}));
}

TEST_F(RandomPositionButtonsTest, AnOrderIsDrawnOnceStoredWithoutATrailingSeparatorAndKept) {
    SetRemote({{"mainmenu_buttons_random_pos", "true"}});
    Shuffle();
    const std::string stored = Stored();
    std::string joined;
    // Puts the separator before every name but the first, which yields the expected text without
    // one at the end.
    for (const std::string& name : Order()) joined += (joined.empty() ? "" : ";") + name;
    EXPECT_EQ(stored, joined);
    EXPECT_EQ(Order().back(), "BtnStore") << "the draw never takes the last entry while others are left";
    std::vector<std::string> sorted = Order();
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the chance from the draw and shows that no button was lost or doubled.
    EXPECT_EQ(sorted, (std::vector<std::string>{"BtnEndless", "BtnLevels", "BtnMultiplayer", "BtnSnake", "BtnStore"}));

    // Later starts, also after the switch went off and on again, apply the same order.
    const std::vector<std::string> drawn = Order();
    // Moves the last button to the front, so A B C D E becomes E A B C D. The drawn order can then
    // return only if the last start really applies it.
    parent->transform().GetChild(4)->SetAsFirstSibling();
    SetRemote({{"mainmenu_buttons_random_pos", "false"}});
    Shuffle();
    SetRemote({{"mainmenu_buttons_random_pos", "true"}});
    Shuffle();
    EXPECT_EQ(Order(), drawn);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(RandomPositionButtonsTest, StoredNamesFindTheFirstButtonContainingThemIgnoringCase) {
    SetRemote({{"mainmenu_buttons_random_pos", "true"}});
    // "snake" and "STORE" differ in case from the object names, and "btn" fits all five, so both
    // matching rules are covered.
    FilePlayerPrefs::SetString("order_button_menu", "snake;STORE;levels;btn;multiplayer");
    Shuffle();
    // "btn" is contained in every name; the first listed button, BtnEndless, takes index 3.
    EXPECT_EQ(Order(), (std::vector<std::string>{"BtnSnake", "BtnStore", "BtnLevels", "BtnEndless", "BtnMultiplayer"}));
}

TEST_F(RandomPositionButtonsTest, AStoredNameMatchingNoButtonIsLoggedAndSkipped) {
    SetRemote({{"mainmenu_buttons_random_pos", "true"}});
    FilePlayerPrefs::SetString("order_button_menu", "BtnStore;Ghost");
    // Starts capturing before the shuffle, which is when the message is written.
    test::LogCapture log;
    Shuffle();
    // The valid name ahead of the unknown one still takes its place, so one bad entry does not
    // discard the whole stored order.
    EXPECT_EQ(Order().front(), "BtnStore");
    EXPECT_TRUE(log.Contains("no button named like Ghost"));
}

TEST_F(MenuTest, TheSetsAlertShowsUntilTheFlowIsComplete) {
    engine::GameObject* const alert = world->CreateGameObject("Alert");
    engine::GameObject* const object = world->CreateGameObject("Sets");
    // Kept inactive so that the alert reference is set before the component is enabled and uses
    // it.
    object->SetActive(false);
    auto* const feedback = object->AddComponent<FeedbackSets>();
    test::SetField(*feedback, "m_alert", engine::Ref<engine::GameObject>(alert));
    // Switched off beforehand, so that finding it on after the start is the component's doing.
    alert->SetActive(false);
    object->SetActive(true);
    world->Step();
    EXPECT_TRUE(alert->activeSelf());
    feedback->SetFlowComplete();
    EXPECT_FALSE(alert->activeSelf());
    EXPECT_EQ(FilePlayerPrefs::GetInt("UISetsFlow", 0), 1);
    // Forced on again by hand. Enabling the component anew has to read the stored flag and hide
    // it.
    alert->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(alert->activeSelf()) << "checked again on enable";
}

TEST_F(MenuTest, TheMultiplayerTestButtonHidesItself) {
    engine::GameObject* const object = world->CreateGameObject("Test");
    object->AddComponent<ModeGameMultiplayerTest>();
    // No frame is stepped, so the component has to hide its object while it is being added.
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
