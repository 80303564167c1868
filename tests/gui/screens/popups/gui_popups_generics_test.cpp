/*
 * Runs the generic popup through its pages and checks their texts, answers and closing. A test
 * opens a page with extras, presses a button or the back key, steps some frames and looks at the
 * callback and at the manager's stack. The answer comes at the press, while the close may be
 * refused by the back lock and retried later, so several tests check the two apart. The last two
 * tests cover the purchase processing page, which is opened and closed through the screen below
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "gui/language/format_value.h"
#include "gui/screens/popups/gui_accept_info.h"
#include "gui/screens/popups/gui_popup_generic_yes_no.h"
#include "gui/screens/popups/gui_popups_processing_purchase.h"
#include "popups_fixture.h"

namespace popuptest {
namespace {

using Language::FormatValue;
using Values = std::vector<FormatValue>;
using PG = UI::ConstGUI::PopupGeneric;

TEST_F(PopupsTest, TheContainerHasNinePagesWithTheProcessingPageLast) {
    OpenPage(PG::purchaseProcessing, {});
    ASSERT_NE(container(), nullptr);
    ASSERT_EQ(container()->subGuis().size(), 9u);
    EXPECT_EQ(page(8)->gameObject().name(), "PopupProcessingPurchase");
    EXPECT_NE(dynamic_cast<ZK::UI::GUIPopupsProcessingPurchase*>(page(8)), nullptr);
    EXPECT_TRUE(page(8)->gameObject().activeSelf());
    for (int index = 0; index < 8; ++index) EXPECT_FALSE(page(index)->gameObject().activeSelf()) << index;
}

TEST_F(PopupsTest, PagesFillTheirLabelsFromTheExtras) {
    const struct Case {
        int page;
        UI::ExtraPairs extras;
        std::string title;
        std::string description;
    } cases[] = {
        {0, {"descriptionId", "score_lbl", "params", Values{3, 5}}, "<none>", "Score 3 of 5"},
        {0, {"descriptionId", "exit_lbl", "description", "ignored"}, "<none>", "Leave the game?"},
        {0, {"description", "Plain words"}, "<none>", "Plain words"},
        {1, {"titleId", "title_lbl", "title", "ignored", "description", "D"}, "A title", "D"},
        {1, {"title", "Literal title", "titleText", "not read"}, "Literal title", ""},
        {2, {"titleText", "Question", "descriptionId", "score_lbl", "descriptionExtra", Values{1, 2}}, "Question",
         "Score 1 of 2"},
        {2, {"title", "not read", "descriptionExtra", "Literal extra", "descriptionText", "not read"}, "", "Literal extra"},
        {7, {"descriptionExtra", Values{1}, "descriptionText", "not read"}, "<none>", ""},
        {7, {"descriptionText", "Sure?"}, "<none>", "Sure?"},
        {7, {"descriptionId", "exit_lbl", "descriptionText", "not read"}, "<none>", "Leave the game?"},
        {3, {"descriptionId", "score_lbl", "params", Values{1, 2}}, "<none>", "Score {0} of {1}"},
        {3, {"description", "A notice"}, "<none>", "A notice"},
        {8, {"descriptionId", "wait_lbl_title"}, "<none>", "Please wait..."},
        {8, {"descriptionId", "score_lbl", "params", Values{7, 9}}, "<none>", "Score 7 of 9"},
        {4, {}, "<none>", ""},
    };
    for (const Case& c : cases) {
        OpenPage(c.page, c.extras);
        EXPECT_EQ(Text(c.page, "Title"), c.title) << "page " << c.page << " " << c.description;
        EXPECT_EQ(Text(c.page, "Description"), c.description) << "page " << c.page;
        // Removes the popup at once, so the next case opens a container without the extras of this
        // one.
        manager->BackUIWithNoTransition();
        Step();
    }
}

TEST_F(PopupsTest, YesNoWithoutClosingOnYesStaysOpenAndNoClosesIt) {
    std::vector<bool> answers;
    OpenPage(PG::noYestWithoutTitle,
             {"descriptionId", "exit_lbl", "closePressYes", false, "callback", [&answers](bool yes) { answers.push_back(yes); }});
    EXPECT_EQ(Text(7, "Description"), "Leave the game?");

    Press(7, "YesButton");
    Step(3);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // closePressYes covers the yes button only; the no button below closes the popup all the same.
    EXPECT_TRUE(PopupOpen());

    Press(7, "NoButton");
    Step(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(manager->guiStack(), (std::vector<int>{kBaseScreen}));
}

TEST_F(PopupsTest, ACallbackOfAnotherTypeIsNoCallback) {
    int accepted = 0;
    // The page looks for a callback that takes a bool. One without parameters has another type, so
    // it is passed over, and the press still closes the popup.
    OpenPage(PG::noYestWithTitle, {"callback", [&accepted] { ++accepted; }});
    Press(2, "YesButton");
    Step(3);
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(PopupsTest, TheBackKeyAcceptsAnswersNoOrDoesNothingByPage) {
    const struct Case {
        int page;
        bool yesNo;
        const char* answer;  // what the callback heard; "" for nothing
        bool closes;
    } cases[] = {
        {PG::acceptNoTitle, false, "accept", true},
        {PG::acceptWithTitle, false, "accept", true},
        {PG::noYestWithTitle, true, "no", true},
        {PG::noYestWithoutTitle, true, "no", true},
        {PG::notification, false, "", false},
        {PG::purchaseProcessing, false, "", false},
    };
    for (const Case& c : cases) {
        std::string heard;
        // The callback's type has to fit the page, or it would not be heard: a yes/no page passes
        // a bool, the others pass nothing.
        if (c.yesNo) {
            OpenPage(c.page, {"callback", [&heard](bool yes) { heard = yes ? "yes" : "no"; }});
        } else {
            OpenPage(c.page, {"callback", [&heard] { heard = "accept"; }});
        }
        input.Back();
        Step(3);
        EXPECT_EQ(heard, c.answer) << "page " << c.page;
        EXPECT_EQ(PopupOpen(), !c.closes) << "page " << c.page;
        // The notification and processing pages ignore the back key and are still open here, so
        // they are removed by hand before the next case.
        if (PopupOpen()) manager->BackUIWithNoTransition();
        Step();
    }
}

TEST_F(PopupsTest, ARefusedCloseIsRetriedAndASecondPressDoesNotAnswerAgain) {
    int purchases = 0;
    OpenPage(PG::acceptWithTitle, {"callback", [&purchases] { ++purchases; }});
    // Another popup opened in the same frame holds the back lock: the first close is refused.
    manager->ShowGUIIndependent(34, nullptr, nullptr);
    ASSERT_TRUE(manager->lockBack());
    Press(1, "AcceptButton");
    // The purchase is answered at the press, although the popup cannot close yet.
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(PopupOpen());
    // Input goes off while the close is pending, which keeps real clicks away from the page.
    EXPECT_FALSE(page(1)->inputActive());

    // Press invokes the button's call directly, past any input check, so the page itself must
    // remember that it has answered.
    Press(1, "AcceptButton");
    input.Back();
    EXPECT_EQ(purchases, 1);

    // These frames let the back lock go and the waiting close succeed, without a second answer.
    Step(4);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(manager->guiStack(), (std::vector<int>{kBaseScreen}));
}

TEST_F(PopupsTest, APageLeftOpenByItsAnswerAnswersAgainWhenShownAgain) {
    int accepted = 0;
    OpenPage(PG::acceptNoTitle, {"callback", [&accepted] { ++accepted; }});
    // The close is refused under the back lock, and the page goes off before it is retried.
    manager->ShowGUIIndependent(34, nullptr, nullptr);
    Press(0, "AcceptButton");
    // Switching the page off ends the retry, which is why the popup is still open four frames
    // later.
    page(0)->gameObject().SetActive(false);
    Step(4);
    ASSERT_TRUE(PopupOpen());
    ASSERT_EQ(accepted, 1);

    page(0)->gameObject().SetActive(true);
    Step(2);
    // Being shown again gives the page its input back and clears its answered state; otherwise the
    // next press would be ignored and the count would stay at 1.
    EXPECT_TRUE(page(0)->inputActive());
    Press(0, "AcceptButton");
    Step(4);
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(PopupsTest, ClosePressAcceptFalseKeepsThePopupAndAnswersEachPress) {
    int accepted = 0;
    OpenPage(PG::acceptNoTitle, {"closePressAccept", false, "callback", [&accepted] { ++accepted; }});
    Press(0, "AcceptButton");
    Step(3);
    Press(0, "AcceptButton");
    Step(3);
    // The guard against a second answer applies only to a page that is closing; here each of the
    // two presses counts.
    EXPECT_EQ(accepted, 2);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(PopupsTest, ProcessingCloseRemovesTheContainerAtOnceAndLeavesTheScreenBelowWithoutInput) {
    manager->currentGUI()->ShowProcessingPurchaseAlert();
    Step(2);
    EXPECT_EQ(Text(8, "Description"), "Please wait...");
    UI::GUIBase* const below = FindBase();
    EXPECT_FALSE(below->inputActive());

    dynamic_cast<ZK::UI::GUIPopupsProcessingPurchase*>(page(8))->Close();
    // No frame is stepped after Close, so the container must leave the stack within the call.
    EXPECT_EQ(manager->guiStack(), (std::vector<int>{kBaseScreen}));
    Step(3);
    // Closing the page does not give input back to the screen below, even some frames later.
    EXPECT_FALSE(below->inputActive());
}

TEST_F(PopupsTest, TheHideAlertOfTheScreenBaseClosesTheProcessingPage) {
    manager->currentGUI()->ShowProcessingPurchaseAlert();
    Step(2);
    // The call goes to the screen below the popup, since that is where the alert was opened, and
    // it too takes effect without a step.
    FindBase()->HideProcessingPurchaseAlert();
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
}  // namespace popuptest
