/*
 * Checks how remote values of the form "<truth value>;<number>" show, hide and order the menu
 * buttons. Each button reads its own key for its visibility and position, and a component on the
 * parent then sorts the children by those positions on the second frame. Remote values have to be
 * set before Build, because the buttons read them when it activates the parent.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gui/register_types.h"
#include "gui/widgets/menu/change_state_menu_button.h"
#include "gui/widgets/menu/flag_and_number.h"
#include "gui/widgets/menu/gui_order_buttons.h"
#include "support/component_fields.h"
#include "support/remote_values_fixture.h"

namespace {

// The text has to split into exactly two parts. Case and spaces around the number are accepted,
// while a fraction, a missing number or one too large for an int makes the whole text invalid, so
// no half-read value comes back.
TEST(FlagAndNumber, ParseReadsExactlyATruthValueAndAnInt) {
    const struct {
        const char* text;
        std::optional<FlagAndNumber> expected;
    } cases[] = {
        {"true;-1", FlagAndNumber{true, -1}}, {"FALSE;3", FlagAndNumber{false, 3}}, {"True; 2 ", FlagAndNumber{true, 2}},
        {"true", std::nullopt},               {"x;y", std::nullopt},              {"true;", std::nullopt},
        {"true;1;2", std::nullopt},           {"yes;1", std::nullopt},            {"true;1.5", std::nullopt},
        {"", std::nullopt},                   {"true;99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FlagAndNumber::Parse(c.text), c.expected) << c.text;
}

// Four mode buttons under one parent, each naming its remote state key.
class MenuButtonsTest : public test::RemoteValuesFixture {
protected:
    MenuButtonsTest() { RegisterGuiTypes(); }

    void Build() {
        parent = m_world.CreateGameObject("Buttons");
        // The parent stays inactive while the buttons get their parent and keys, so no component
        // starts half set up. Activating it at the end starts them together, with the ordering
        // component already in place.
        parent->SetActive(false);
        for (const char* name : {"Endless", "Levels", "Multiplayer", "Snake"}) {
            engine::GameObject* const button = m_world.CreateGameObject(name);
            button->transform().SetParent(&parent->transform());
            auto* const state = button->AddComponent<ChangeStateMenuButton>();
            // For "Endless" the key is "main_menu_endless_btn_state".
            test::SetField(*state, "m_VarServer", "main_menu_" + Lower(name) + "_btn_state");
            buttons.push_back(button);
        }
        parent->AddComponent<GUIOrderButtons>();
        parent->SetActive(true);
    }
    static std::string Lower(std::string text) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const engine::Transform* const child : parent->transform().children()) names.push_back(child->gameObject().name());
        return names;
    }
    // Takes the index of creation (0 Endless, 1 Levels, 2 Multiplayer, 3 Snake), which stays the
    // same when the children are reordered.
    int Position(int button) const { return buttons[static_cast<std::size_t>(button)]->GetComponent<ChangeStateMenuButton>()->serverPos; }

    engine::GameObject* parent = nullptr;
    std::vector<engine::GameObject*> buttons;
};

// Without remote values the position is -1, which means no place was given. Two frames are stepped
// because the ordering would happen on the second.
TEST_F(MenuButtonsTest, TheDefaultStatesLeaveEveryButtonShownAndInPlace) {
    Build();
    m_world.Step();
    m_world.Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Endless", "Levels", "Multiplayer", "Snake"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(buttons[static_cast<std::size_t>(i)]->activeSelf());
        EXPECT_EQ(Position(i), -1);
    }
}

TEST_F(MenuButtonsTest, RemoteStatesHideButtonsAndOrderThemOneFrameAfterTheStart) {
    SetRemote({{"main_menu_endless_btn_state", "true;2"},
               {"main_menu_levels_btn_state", "false;0"},
               {"main_menu_multiplayer_btn_state", "TRUE;2"},
               {"main_menu_snake_btn_state", "true;1"}});
    Build();
    // Hiding takes effect during Build, while ordering waits. The hidden button remains a child
    // and still takes part in the sort.
    EXPECT_FALSE(buttons[1]->activeSelf());
    m_world.Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Endless", "Levels", "Multiplayer", "Snake"})) << "not on the first frame";
    // From Endless, Levels, Multiplayer, Snake: Levels to 0 changes the front, Snake to 1 gives
    // Levels, Snake, Endless, Multiplayer, Endless to 2 changes nothing, and Multiplayer to 2
    // pushes Endless to the end.
    m_world.Step();
    // Sorted Levels 0, Snake 1, Endless 2, Multiplayer 2 (equal positions keep their order), each
    // then takes its index in turn: the later of the two at 2 ends there.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Levels", "Snake", "Multiplayer", "Endless"}));
}

// Levels and Multiplayer have no remote value and stay at -1. That keeps Snake from moving to the
// front, although its own position is 0.
TEST_F(MenuButtonsTest, NothingMovesUnlessEveryChildHasAPosition) {
    SetRemote({{"main_menu_endless_btn_state", "true;3"}, {"main_menu_snake_btn_state", "true;0"}});
    Build();
    m_world.Step();
    m_world.Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Endless", "Levels", "Multiplayer", "Snake"}));
}

// Two kinds of bad text end differently: a wrong number of parts leaves the button as it was with
// position 0, and two unreadable parts count as the default, shown with -1. In "false;z" the first
// part could be read, but it is not applied on its own.
TEST_F(MenuButtonsTest, MalformedStatesChangeNothingOrStandForTheDefault) {
    SetRemote({{"main_menu_endless_btn_state", "false"},
               {"main_menu_levels_btn_state", "false;1;2"},
               {"main_menu_multiplayer_btn_state", "x;y"},
               {"main_menu_snake_btn_state", "false;z"}});
    Build();
    // Not two parts: as authored, position 0.
    EXPECT_TRUE(buttons[0]->activeSelf());
    EXPECT_EQ(Position(0), 0);
    EXPECT_TRUE(buttons[1]->activeSelf());
    EXPECT_EQ(Position(1), 0);
    // Two parts that do not read: shown, in place.
    EXPECT_TRUE(buttons[2]->activeSelf());
    EXPECT_EQ(Position(2), -1);
    EXPECT_TRUE(buttons[3]->activeSelf());
    EXPECT_EQ(Position(3), -1);
}

}  // namespace
