/*
 * Opens container popups through the screen manager and checks how they pick, switch and hide
 * their pages. Open passes the page number as the "index" extra and hands back the container on
 * top; the frames that follow let focus and transitions play out. Pages write their events to a
 * shared journal, which Take returns and empties, so a test calls it before the part it wants to
 * judge. The plain container serves the tests on focus, input and extras, the clip container those
 * on interrupted switches.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

class SubGuiTest : public ScreensTest {
protected:
    UI::GUISubGUIBase* Open(int id, int index) {
        manager->ShowPopup(id, UI::ExtraPairs{"index", index});
        return Top<UI::GUISubGUIBase>();
    }
    static std::vector<bool> ActivePages(const UI::GUISubGUIBase& container) {
        std::vector<bool> active;
        for (const auto& page : container.subGuis()) active.push_back(page->gameObject().activeSelf());
        return active;
    }
};

TEST_F(SubGuiTest, OpeningWithAnIndexShowsThatPageOnlyAndReachesEveryPageWithOpenGUI) {
    std::vector<std::string> focused;
    const auto onFocus = Callback<UI::GUIBase*>::Bind(&focused, [&focused](UI::GUIBase* const& screen) {
        focused.push_back(screen->gameObject().name());
    });
    // The callback holds a reference to the local list, so the same bound object has to be removed
    // before the test ends.
    Messenger::AddListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);
    UI::GUISubGUIBase* container = Open(kContainer, 2);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->currentIndex(), 2);
    EXPECT_EQ(ActivePages(*container), (std::vector<bool>{false, false, true, false}));
    Step(3);
    Messenger::RemoveListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);
    EXPECT_EQ(focused, (std::vector<std::string>{"Pages(Clone)", "P2"}));
    // Opening reaches the three hidden pages too, in page order, but only after the shown page got
    // its focus.
    EXPECT_EQ(Take(), (Journal{"P2.Focus", "P0.OpenGUI", "P1.OpenGUI", "P2.OpenGUI", "P3.OpenGUI"}));
    input.Back();
    EXPECT_EQ(Take(), (Journal{"P2.OnCancel"}));
}

TEST_F(SubGuiTest, ContainerWithoutAnIndexIsLoggedAndShowsNoPage) {
    manager->ShowPopup(kContainer);
    Step(3);
    auto* container = Top<UI::GUISubGUIBase>();
    ASSERT_NE(container, nullptr);
    // -1 stands for no current page, and the back lock must still be released, or the back key
    // would stay blocked.
    EXPECT_EQ(container->currentIndex(), -1);
    EXPECT_EQ(ActivePages(*container), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(log.Contains("shown without a page \"index\""));
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(SubGuiTest, SwitchDuringAPageHideWaitsForItAndNeverShowsTheFirstTarget) {
    UI::GUISubGUIBase* container = Open(kClipContainer, 0);
    Step(40);
    // Drops the events of the opening, so the counts below cover the two switches alone.
    Take();
    bool firstDone = false;
    bool secondDone = false;
    container->ShowSubGui(2, [&firstDone] { firstDone = true; });
    Step(10);  // page 0 is hiding
    container->ShowSubGui(1, [&secondDone] { secondDone = true; });
    Step(80);
    const Journal order = Take();
    EXPECT_EQ(std::count(order.begin(), order.end(), "C2.TransitionStart"), 0);
    // The hide already running serves both requests: page 0 finishes once, page 2 never starts,
    // and the replaced request loses its callback.
    EXPECT_EQ(std::count(order.begin(), order.end(), "C0.TransitionFinish"), 1);
    EXPECT_EQ(container->currentIndex(), 1);
    EXPECT_EQ(ActivePages(*container), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
}

TEST_F(SubGuiTest, SwitchDuringAPageShowRevertsThatPageThenShowsTheNewOne) {
    UI::GUISubGUIBase* container = Open(kClipContainer, 0);
    Step(40);
    container->ShowSubGui(2);
    Step(40);  // page 0 hidden, page 2 showing
    EXPECT_EQ(container->currentIndex(), 2);
    Take();
    container->ShowSubGui(0);
    Step(80);
    const Journal order = Take();
    // A page caught while showing is played back, not waited for: it loses focus and finishes with
    // no second start, and only then does page 0 start.
    const Journal expected = {"C2.LostFocus", "C2.TransitionFinish", "C0.TransitionStart", "C0.TransitionFinish",
                              "C0.Focus"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ActivePages(*container), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(container->currentIndex(), 0);
}

TEST_F(SubGuiTest, InputSwitchRecordsEveryFrameGraphicWhateverItsFlag) {
    UI::GUISubGUIBase* container = Open(kContainer, 1);
    Step(3);
    auto* frame = container->transform().Find("Frame")->gameObject().GetComponent<engine::ui::Image>();
    frame->raycastTarget = false;
    container->SetInputActive(false);
    EXPECT_FALSE(frame->raycastTarget);
    EXPECT_FALSE(container->currentGUI()->inputActive());
    container->SetInputActive(true);
    EXPECT_TRUE(frame->raycastTarget);  // on after one cycle, though it was off before
    EXPECT_TRUE(container->currentGUI()->inputActive());
}

TEST_F(SubGuiTest, PageExtrasReachOnlyContainers) {
    OpenStack({1});
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(), UI::ExtraPairs{"k", 1});
    // A plain screen stores nothing, so the default 0 comes back; a null screen is accepted as
    // well.
    EXPECT_EQ(Top()->GetIntExtra("k", 0), 0);
    UI::GUISubGUIBase::PutExtra(nullptr, UI::ExtraPairs{"k", 1});
    UI::GUISubGUIBase* container = Open(kContainer, 0);
    // The overload with an index reaches page 3 while page 0 is the current one.
    UI::GUISubGUIBase::PutExtra(container, 3, UI::ExtraPairs{"k", 7});
    EXPECT_EQ(container->GetSubGUI(3)->GetIntExtra("k", 0), 7);
    container->ShowSubGui(0, [] { FAIL() << "a switch to the current page runs nothing"; });
}

}  // namespace
}  // namespace screentest
