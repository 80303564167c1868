/*
 * Drives the screen manager frame by frame and compares the stack of ids, the journal of screen
 * hooks and the lock on the back key. A test opens a stack, starts an operation, advances with
 * Step and takes the journal, which leaves it empty for the next comparison. Operations spread
 * over several frames, so step counts and the order of checks are part of what is tested. The lock
 * must be free at the end of each operation, including those that show nothing.
 */
#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "gui/screens/const_gui.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

using Ids = std::vector<int>;

TEST_F(ScreensTest, PopupCoversTheScreenAndBackFocusesItWithoutAShow) {
    OpenStack({1});
    manager->ShowPopup(2);
    // The id is on the stack and the lock is set within the call itself; the hooks follow in the
    // next frame.
    EXPECT_EQ(Stack(), (Ids{1, 2}));
    EXPECT_TRUE(manager->lockBack());
    Step();
    EXPECT_EQ(Take(), (Journal{"S1.LostFocus", "S2.Focus", "S2.OpenGUI"}));
    Step();
    EXPECT_FALSE(manager->lockBack());
    // A popup leaves the screen below it active, which is why going back gives S1 a Focus without
    // an OpenGUI.
    EXPECT_TRUE(world.Find("GUI Manager/Content/S1(Clone)"));

    manager->BackUI();
    Step();
    EXPECT_EQ(Take(), (Journal{"S2.LostFocus", "S2.CloseGUI", "S1.Focus"}));
    EXPECT_EQ(Stack(), (Ids{1}));
    EXPECT_FALSE(manager->lockBack());
    EXPECT_EQ(ContentNames(), (std::vector<std::string>{"S1(Clone)"}));
}

TEST_F(ScreensTest, PushDeactivatesTheCoveredScreenAndBackShowsItAgain) {
    OpenStack({1});
    manager->PushUI(2);
    Step(3);
    EXPECT_EQ(Take(), (Journal{"S1.LostFocus", "S2.Focus", "S2.OpenGUI"}));
    // S1 is inactive and so not found by path, though its id is still on the stack.
    EXPECT_FALSE(world.Find("GUI Manager/Content/S1(Clone)"));
    EXPECT_EQ(Stack(), (Ids{1, 2}));

    manager->BackUI();
    // Going back takes two frames: the first closes S2 and activates S1, the second gives S1 focus
    // and frees the lock.
    Step();
    EXPECT_EQ(Take(), (Journal{"S2.LostFocus", "S2.CloseGUI"}));
    EXPECT_TRUE(world.Find("GUI Manager/Content/S1(Clone)"));
    EXPECT_TRUE(manager->lockBack());
    Step();
    EXPECT_EQ(Take(), (Journal{"S1.Focus"}));
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(ScreensTest, ReplaceOfFiveInstantScreensRemovesTwoThenOnePerFrame) {
    OpenStack({1, 2, 3, 4, 5});
    int hides = 0;
    int shows = 0;
    manager->ReplaceUI(kContainer, [&hides] { ++hides; }, [&shows] { ++shows; }, UI::ExtraPairs{"index", 0});
    // Screens 5 and 4 are gone before the call returns.
    EXPECT_EQ(Stack(), (Ids{1, 2, 3}));
    EXPECT_TRUE(manager->lockBack());
    // One list per frame: 3, 2 and 1 go in the first three, the fourth stays empty, and the new
    // screen, id 9, appears in the fifth. The last two frames show that nothing more happens.
    const std::vector<Ids> perFrame = {{1, 2}, {1}, {}, {}, {9}, {9}, {9}};
    for (std::size_t frame = 0; frame < perFrame.size(); ++frame) {
        Step();
        EXPECT_EQ(Stack(), perFrame[frame]) << "frame " << frame + 1;
    }
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(manager->lockBack());
    const Journal order = Take();
    // Every hidden screen lost focus (the first) or was closed, top down.
    EXPECT_EQ(Journal(order.begin(), order.begin() + 6),
              (Journal{"S5.LostFocus", "S5.CloseGUI", "S4.CloseGUI", "S3.CloseGUI", "S2.CloseGUI", "S1.CloseGUI"}));
}

TEST_F(ScreensTest, ReplaceDuringAReplaceHideWaitsForItAndSkipsTheFirstCallbacks) {
    OpenStack({1});
    manager->ShowPopup(kClip);
    Step(40);
    Journal callbacks;
    manager->ReplaceUI(2, [&callbacks] { callbacks.push_back("hide1"); }, [&callbacks] { callbacks.push_back("show1"); });
    // Five frames are too few for the clip to finish hiding, so the second replace arrives during
    // the hide of the first.
    Step(5);
    EXPECT_TRUE(manager->Contains(kClip));
    manager->ReplaceUI(3, [&callbacks] { callbacks.push_back("hide2"); }, [&callbacks] { callbacks.push_back("show2"); });
    EXPECT_TRUE(manager->lockBack());
    Step(60);
    // The hide already running serves the second request. Screen 2 is not left on the stack, and
    // neither of the first pair of callbacks runs.
    EXPECT_EQ(callbacks, (Journal{"hide2", "show2"}));
    EXPECT_EQ(Stack(), (Ids{3}));
    EXPECT_FALSE(manager->lockBack());
    // The flag alone would not prove that input works; the key press has to arrive at S3.
    input.Back();
    EXPECT_EQ(Take().back(), "S3.OnCancel");
}

TEST_F(ScreensTest, ReplaceDuringAShowRevertsItAndDestroysEveryScreenAtOnce) {
    OpenStack({1});
    manager->ReplaceUI(kClip);
    Step(20);  // the clip's show runs
    EXPECT_EQ(Stack(), (Ids{kClip}));
    Take();
    manager->ReplaceUI(2);
    Step(60);
    const Journal order = Take();
    // The interrupted show is ended first, then the clip is closed. It had not finished opening,
    // so OpenGUI must be missing from the journal.
    EXPECT_EQ(Journal(order.begin(), order.begin() + 2), (Journal{"Clip.TransitionFinish", "Clip.CloseGUI"}));
    EXPECT_EQ(std::count(order.begin(), order.end(), "Clip.OpenGUI"), 0);
    EXPECT_EQ(Stack(), (Ids{2}));
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(ScreensTest, ChangePushBackAndDestroyUntilAreRefusedWhileAnOperationIsRecorded) {
    OpenStack({1, 2});
    // The replace is recorded at once, so the four calls after it are dropped, not queued;
    // otherwise screen 3 would turn up in the stack.
    manager->ReplaceUI(kClip);
    manager->ChangeUI(3);
    manager->PushUI(3);
    manager->BackUI();
    manager->DestroyUntilUI(kClip);
    Step(60);
    EXPECT_EQ(Stack(), (Ids{kClip}));

    manager->ChangeUI(kClipGameTime);
    manager->ChangeUI(3);   // refused: the first change is recorded
    manager->ShowPopup(4);  // never refused
    Step(2);
    EXPECT_EQ(Stack(), (Ids{kClip, 4}));
    // The popup's end released the lock and the recorded change, which still runs.
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(ScreensTest, BackKeyReachesTheTopScreenOnlyWhenUnlocked) {
    OpenStack({1});
    input.Back();
    EXPECT_EQ(Take(), (Journal{"S1.OnCancel"}));
    manager->ShowPopup(kClip);
    // The popup's show is still running and holds the lock, so the key is dropped.
    input.Back();
    // The journal is counted directly here, without taking it, and emptied after the show has
    // finished.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Clip.OnCancel"), 0);
    Step(40);
    Take();
    input.Back();
    EXPECT_EQ(Take(), (Journal{"Clip.OnCancel"}));
}

TEST_F(ScreensTest, InsertedScreenIsInsideTheTopScreenAndOutsideMapAndStack) {
    OpenStack({1});
    manager->InsertIntoUI(2);
    // Focus comes within the call, with no frame in between, and there is no OpenGUI.
    EXPECT_EQ(Take(), (Journal{"S2.Focus"}));
    EXPECT_EQ(Stack(), (Ids{1}));
    EXPECT_FALSE(manager->Contains(2));
    // The inserted object is a child of S1's object, so it shares the life of that screen without
    // an entry of its own.
    EXPECT_TRUE(world.Find("GUI Manager/Content/S1(Clone)/S2(Clone)"));
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(ScreensTest, PushAndInsertWithAnEmptyStackAreLoggedAndDoNothing) {
    manager->PushUI(1);
    manager->InsertIntoUI(2);
    Step(3);
    EXPECT_TRUE(Stack().empty());
    // A refused operation must not leave the lock set, or the back key would stay dead.
    EXPECT_FALSE(manager->lockBack());
    EXPECT_TRUE(log.Contains("PushUI needs a screen on the stack"));
    EXPECT_TRUE(log.Contains("InsertIntoUI needs a screen on the stack"));
}

TEST_F(ScreensTest, IdWithoutARecordShowsNothingAndReleasesTheLock) {
    OpenStack({1});
    bool shown = false;
    manager->ReplaceUI(kMissing, [&shown] { shown = true; });
    Step(6);
    // The old screen is closed although its successor cannot be created. The callback and the
    // release of the lock must still come, or the interface would hang.
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(manager->lockBack());
    EXPECT_TRUE(log.Contains("screen 11 has no template"));
}

TEST_F(ScreensTest, DestroyUntilClosesDownToTheTargetAndShowsIt) {
    OpenStack({1, 2, 3});
    // The clip is not open, so the request is logged and the stack stays whole for the next call.
    manager->DestroyUntilUI(kClip);
    EXPECT_TRUE(log.Contains("The specified GUI cannot be found in the Gui Instances"));
    bool done = false;
    manager->DestroyUntilUI(1, [&done] { done = true; });
    Step(4);
    // Here each closed screen first loses focus, S2 included, whereas a replace sends LostFocus to
    // the top screen alone.
    EXPECT_EQ(Take(), (Journal{"S3.LostFocus", "S3.CloseGUI", "S2.LostFocus", "S2.CloseGUI", "S1.Focus"}));
    EXPECT_EQ(Stack(), (Ids{1}));
    EXPECT_TRUE(done);

    manager->DestroyUntilUI(1);  // the target on top is shown and focused again
    Step(2);
    EXPECT_EQ(Take(), (Journal{"S1.Focus"}));
}

TEST_F(ScreensTest, DestroyGUILogsTheRemainingInstancesAndBackWithNoTransitionFocusesNothing) {
    OpenStack({1, 2, 3});
    // Screen 2 lies in the middle of the stack; removing it leaves 1 and 3 in their order, and the
    // log lists those two.
    manager->DestroyGUI(2);
    EXPECT_TRUE(log.Contains("m_guiInstances[1] = S1(Clone)"));
    EXPECT_TRUE(log.Contains("m_guiInstances[3] = S3(Clone)"));
    EXPECT_EQ(Stack(), (Ids{1, 3}));
    log.Clear();
    manager->DestroyGUI(2);
    // The id is no longer open, so the second call does nothing and does not print the list.
    EXPECT_TRUE(log.lines().empty());

    manager->BackUIWithNoTransition();
    // S2 was not on top and closes without LostFocus. S3 loses focus and closes, but S1 gets no
    // Focus; all of this happens without a frame.
    EXPECT_EQ(Take(), (Journal{"S2.CloseGUI", "S3.LostFocus", "S3.CloseGUI"}));
    EXPECT_EQ(Stack(), (Ids{1}));
    EXPECT_FALSE(manager->lockBack());
}

TEST_F(ScreensTest, HooksOfAnAnimatedChangeComeInOrder) {
    manager->ShowPopup(kClipGameTime);
    Step(40);
    Take();
    manager->ChangeUI(kClip);
    Step(80);
    // The old screen finishes its transition and closes before the new one starts. The new screen
    // gets Focus after its transition ends and OpenGUI last.
    EXPECT_EQ(Take(), (Journal{"ClipGameTime.LostFocus", "ClipGameTime.TransitionStart", "ClipGameTime.TransitionFinish",
                               "ClipGameTime.CloseGUI", "Clip.TransitionStart", "Clip.TransitionFinish", "Clip.Focus",
                               "Clip.OpenGUI"}));
}

TEST_F(ScreensTest, IndependentScreenIsAboveTheStackAndNotClosedWithIt) {
    OpenStack({1});
    manager->ShowGUIIndependent(2, nullptr, nullptr);
    Step(3);
    EXPECT_EQ(Stack(), (Ids{1}));
    // The object hangs directly under the manager and not under Content, so the replace below,
    // which empties the stack, leaves it alone.
    EXPECT_TRUE(world.Find("GUI Manager/S2(Clone)"));
    manager->ReplaceUI(3);
    Step(6);
    EXPECT_TRUE(world.Find("GUI Manager/S2(Clone)"));
    EXPECT_EQ(Stack(), (Ids{3}));
}

TEST_F(ScreensTest, ProcessingAlertOpensThePurchasePageWithItsTextAndClosesThroughIt) {
    OpenStack({1});
    Top()->ShowProcessingPurchaseAlert();
    auto* container = Top<UI::GUISubGUIBase>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->currentIndex(), UI::ConstGUI::PopupGeneric::purchaseProcessing);
    UI::GUIBase* page = container->currentGUI();
    // The page receives its text id as an extra, so the same page can serve other alerts.
    EXPECT_EQ(page->GetStringExtra("descriptionId", ""), "wait_lbl_title");
    Step(3);
    auto* closing = dynamic_cast<ClosingPage*>(page);
    ASSERT_NE(closing, nullptr);
    // The call goes to the current screen, now the container, and not to S1, which opened the
    // alert. It must ask the page to close exactly once.
    manager->currentGUI()->HideProcessingPurchaseAlert();
    EXPECT_EQ(closing->closes, 1);
}

TEST_F(ScreensTest, ASecondManagerDestroysItsOwnObject) {
    engine::GameObject* second = world.Instantiate(*world.resources().LoadTemplate("Managers/GUIManager"));
    // The first manager stays the instance from the start; the second object is gone after the
    // next frame.
    EXPECT_EQ(UI::GUIManager::instance(), manager);
    Step();
    EXPECT_FALSE(world.Find("GUI Manager(Clone)"));
    EXPECT_EQ(UI::GUIManager::instance(), manager);
    (void)second;
}

TEST_F(ScreensTest, OpeningAnOpenIdShowsNothingAndTheRestOfTheOperationRuns) {
    OpenStack({1, 2});
    bool done = false;
    // Screen 1 is already open below the top. No second copy is made, but the callback still runs
    // and the lock is still released.
    manager->ShowPopup(1, 0.0f, [&done] { done = true; }, nullptr);
    Step(2);
    EXPECT_EQ(Stack(), (Ids{1, 2}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(manager->lockBack());
    EXPECT_EQ(Take(), (Journal{"S2.LostFocus"}));  // the top stays without focus
}

TEST_F(ScreensTest, BackOnTheLastScreenClosesItRunsTheCallbackAndReleasesTheLock) {
    OpenStack({1});
    bool done = false;
    manager->BackUI([&done] { done = true; });
    Step(2);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(done);
    EXPECT_FALSE(manager->lockBack());
    // With nothing left to focus, the current screen is null, and callers have to allow for that.
    EXPECT_EQ(manager->currentGUI(), nullptr);
    input.Back();  // an empty map takes no back key
    EXPECT_EQ(Take(), (Journal{"S1.LostFocus", "S1.CloseGUI"}));
}

}  // namespace
}  // namespace screentest
