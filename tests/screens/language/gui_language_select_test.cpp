/*
 * Checks the language popup from its scroll arithmetic up to whole open, tap and close rounds. The
 * first test calls the static range function with plain numbers, and the others open the popup
 * through the fixture and look at its buttons, labels and scroll position. The current language is
 * global state that outlives a popup, so tests that depend on the starting one set it before
 * opening. Scroll positions are normalized: 1 is the top of the list and 0 the bottom.
 */
#include "screens/language/gui_language_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/screens/const_gui.h"
#include "screens/support/popup_screens_world.h"

namespace {

using Language::LanguageSettings;
using Language::SystemLanguage;
using UI::ConstGUI;
using ZK::UI::GUILanguageSelect;

// The end is where the current language sits and the start is the far side of it, so the list
// visibly travels. For index 2 of 5 at y -225 in a height of 450 the end is 1 - 225 / 450 = 0.5.
// Index 3 of 5 would give 1 - 315 / 450 = 0.3, but the last two snap to 0, and an end below the
// half starts from 1. An index of -1 yields -1 for both.
TEST(GUILanguageSelectScroll, RangeFollowsThePositionOfTheCurrentLanguage) {
    struct Case {
        int index;
        int count;
        float y;
        float height;
        float start;
        float end;
    };
    const Case cases[] = {
        {0, 3, -40.0f, 300.0f, 0.0f, 1.0f},     // first of three: to the top
        {1, 5, -130.0f, 450.0f, 0.0f, 1.0f},    // second: still the top
        {2, 5, -225.0f, 450.0f, 0.0f, 0.5f},    // middle of five: 1 - |y| / h
        {3, 5, -315.0f, 450.0f, 1.0f, 0.0f},    // among the last two: the bottom, from below the half
        {2, 3, -200.0f, 300.0f, 1.0f, 0.0f},    // last of three: from 1 to 0
        {3, 7, -300.0f, 600.0f, 0.0f, 0.5f},    // exactly the half starts at 0
        {-1, 7, 0.0f, 600.0f, -1.0f, -1.0f},    // not in the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        const GUILanguageSelect::ScrollRange range = GUILanguageSelect::ScrollRangeFor(c.index, c.count, c.y, c.height);
        EXPECT_FLOAT_EQ(range.start, c.start);
        EXPECT_FLOAT_EQ(range.end, c.end);
    }
}

// Opens the popup and reads its parts by object path. The helpers look at whichever screen is on
// top, so they need the popup open and in front.
class GUILanguageSelectTest : public test::PopupScreensWorld {
protected:
    GUILanguageSelect* OpenList() {
        // The callback only counts, which lets a test tell one close from none or from two.
        Open(ConstGUI::languageSelect, UI::ExtraPairs{"close_callback", UI::Action([this] { ++closed; })});
        // The cast gives null when another screen is on top, hence the null check in the tests
        // before they use the result.
        return dynamic_cast<GUILanguageSelect*>(TopScreen());
    }
    engine::GameObject* Button(const std::string& language) const {
        return Part(*TopScreen(), "Panel/Scroll/Viewport/Content/Language" + language);
    }
    std::string Label(const std::string& language) const {
        return Button(language)->transform().Find("Label")->gameObject().GetComponent<engine::ui::MeshText>()->text;
    }
    bool Marked(const std::string& language) const {
        return Button(language)->transform().Find("BgSelected")->gameObject().activeSelf();
    }
    float Height(const std::string& language) const {
        return Button(language)->GetComponent<engine::ui::RectTransform>()->rect().height;
    }
    float Scroll() const {
        return Part(*TopScreen(), "Panel/Scroll")->GetComponent<engine::ui::ScrollRect>()->verticalNormalizedPosition();
    }

    int closed = 0;
};

TEST_F(GUILanguageSelectTest, OneButtonPerLanguageNamedInItsOwnLanguageWithTheCurrentOneMarked) {
    GUILanguageSelect* const screen = OpenList();
    ASSERT_NE(screen, nullptr);
    const std::vector<SystemLanguage> supported = LanguageSettings::GetLanguagesSupported();
    ASSERT_EQ(screen->buttons().size(), supported.size());
    // The template stays in the content beside its copies but inactive, so it is neither seen nor
    // counted among the buttons.
    EXPECT_FALSE(Part(*screen, "Panel/Scroll/Viewport/Content/Language{0}")->activeSelf()) << "the template";
    EXPECT_EQ(Label("English"), "English");
    EXPECT_EQ(Label("Spanish"), "Español");
    EXPECT_EQ(Label("Russian"), "Русский");
    EXPECT_TRUE(Marked("English"));
    EXPECT_FALSE(Marked("French"));
    // The mark also shows in the size: the current language's button is 90 high and the others are
    // 80.
    EXPECT_FLOAT_EQ(Height("English"), 90.0f);
    EXPECT_FLOAT_EQ(Height("French"), 80.0f);
}

// The buttons are copied while the popup's input is still off: they take pointer hits with the
// rest of the popup once it has the focus.
TEST_F(GUILanguageSelectTest, OnceTheListHasTheFocusEveryLanguageButtonTakesPointerHits) {
    GUILanguageSelect* const screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->inputActive());
    for (const SystemLanguage language : LanguageSettings::GetLanguagesSupported()) {
        // This name is the suffix of the button's object name, not the text on its label: Spanish
        // is found under "Spanish" but reads "Español".
        const std::string name(Language::LanguageName(language));
        SCOPED_TRACE(name);
        EXPECT_TRUE(Button(name)->GetComponent<engine::ui::Image>()->raycastTarget);
        EXPECT_FALSE(Button(name)->transform().Find("Label")->gameObject().GetComponent<engine::ui::MeshText>()->raycastTarget)
            << "a graphic that was off stays off";
    }
    // Turning the input off again has to reach the copied buttons as well, not just the graphics
    // that were in the popup from the start.
    screen->SetInputActive(false);
    EXPECT_FALSE(Button("Spanish")->GetComponent<engine::ui::Image>()->raycastTarget);
}

TEST_F(GUILanguageSelectTest, ATapSwitchesTheLanguageAndMovesTheMark) {
    ASSERT_NE(OpenList(), nullptr);
    Button("German")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(LanguageSettings::currentLanguage(), SystemLanguage::German);
    EXPECT_TRUE(Marked("German"));
    EXPECT_FALSE(Marked("English"));
    // Both heights are checked because the switch has to grow the new button and also shrink the
    // old one.
    EXPECT_FLOAT_EQ(Height("German"), 90.0f);
    EXPECT_FLOAT_EQ(Height("English"), 80.0f);
    EXPECT_EQ(Label("Spanish"), "Español") << "names stay in their own language";
}

// A tap takes effect at once, so closing without accepting has to put back the language that was
// current when the popup opened. Each way out also has to run the close callback exactly once.
TEST_F(GUILanguageSelectTest, CloseAndBackRestoreTheOpeningLanguageAcceptKeepsTheTap) {
    struct Case {
        const char* way;
        SystemLanguage after;
    };
    for (const Case& c : {Case{"close", SystemLanguage::English}, Case{"back", SystemLanguage::English},
                          Case{"accept", SystemLanguage::Italian}}) {
        SCOPED_TRACE(c.way);
        // The rounds share one fixture. The language and the counter are reset before opening,
        // because the popup's opening language is what close and back return to.
        LanguageSettings::SetLanguage(SystemLanguage::English);
        closed = 0;
        GUILanguageSelect* const screen = OpenList();
        ASSERT_NE(screen, nullptr);
        screen->LanguageSelected(SystemLanguage::Italian);
        const std::string way = c.way;
        if (way == "close") Press(*screen, "Panel/CloseButton");
        if (way == "back") screen->OnCancel();
        if (way == "accept") Press(*screen, "Panel/AcceptButton");
        // Gives the popup time to leave the stack before the top screen is compared.
        Steps(10);
        EXPECT_EQ(LanguageSettings::currentLanguage(), c.after);
        EXPECT_EQ(closed, 1);
        EXPECT_NE(Top(), ConstGUI::languageSelect);
    }
}

TEST_F(GUILanguageSelectTest, TheListScrollsOverOneSecondTowardTheCurrentLanguage) {
    struct Case {
        SystemLanguage current;
        float start;
        float end;
    };
    // English, Spanish, French, German, Italian, Portuguese, Russian.
    const Case cases[] = {{SystemLanguage::English, 0.0f, 1.0f}, {SystemLanguage::Russian, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        LanguageSettings::SetLanguage(c.current);
        manager->ShowPopup(ConstGUI::languageSelect);
        // At 60 frames a second two frames move the scroll by about 0.03, which the tolerance of
        // 0.05 allows for.
        Steps(2);
        EXPECT_NEAR(Scroll(), c.start, 0.05f);
        // With the first two this makes 32 frames, about 0.53 of the way, within 0.06 of the
        // middle. The next 35 bring it to 67, past the full second, so the end can be checked
        // tightly.
        Steps(30);
        EXPECT_NEAR(Scroll(), (c.start + c.end) / 2.0f, 0.06f) << "half way after half a second";
        Steps(35);
        EXPECT_NEAR(Scroll(), c.end, 0.001f);
        // The popup must be gone before the next round, since the scroll starts afresh with a
        // newly shown one.
        manager->BackUI();
        Steps(10);
    }
}

// German is index 3 of 7, neither among the first two nor the last two, so its end comes from its
// real place in the laid-out content. The expected value is worked out from the live button and
// its parent's height, not from fixed numbers.
TEST_F(GUILanguageSelectTest, AMiddleLanguageScrollsToItsPlaceInTheContent) {
    LanguageSettings::SetLanguage(SystemLanguage::German);
    GUILanguageSelect* const screen = OpenList();
    ASSERT_NE(screen, nullptr);
    // 70 frames outlast the one-second scroll.
    Steps(70);
    const engine::GameObject* const german = Button("German");
    const float y = german->transform().localPosition().y;
    const float h = german->transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>()->rect().height;
    EXPECT_NEAR(Scroll(), 1.0f - std::abs(y) / h, 0.001f);
}

}  // namespace
