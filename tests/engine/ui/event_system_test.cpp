/*
 * Sends touches, mouse and keys through a small scene and checks which objects the event system
 * hits, clicks, drags, selects and notifies. Elements are placed by offset from the middle of the
 * screen, and the checks read the hit list, the scene's click counter or the journal filled by
 * recorders. Input set directly on engine::Input is picked up when the world steps, so a press and
 * its release need a step between them. Click counts add up within a test, so a check depends on
 * the steps before it.
 */
#include "engine/ui/events/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/mask.h"
#include "event_recorder.h"
#include "ui_scene.h"

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;

class Pointer : public ::testing::Test {
protected:
    // Asks the event system directly, without input or a frame step, so a change to a graphic or
    // canvas must show at once. Names keep the order of the results.
    std::vector<std::string> HitsAt(glm::vec2 point) {
        engine::ui::PointerEventData data(scene.eventSystem);
        data.position = point;
        std::vector<engine::ui::RaycastResult> results;
        scene.eventSystem->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& result : results) names.push_back(result.gameObject->name());
        return names;
    }
    // Builds on an Image because the pointer needs a graphic to hit. Recorders made here share the
    // fixture's journal.
    uitest::EventRecorder& Recorder(std::string_view name, glm::vec2 position, glm::vec2 size = glm::vec2(100.0f)) {
        Image& image = scene.ImageElement(name, scene.root(), position, size);
        auto* recorder = image.gameObject().AddComponent<uitest::EventRecorder>();
        recorder->journal = &journal;
        return *recorder;
    }
    bool Noted(const std::string& entry) const { return std::find(journal.begin(), journal.end(), entry) != journal.end(); }

    uitest::UiScene scene;
    std::vector<std::string> journal;
    // Where an element at offset zero lies; offsets add to it. Badge at (100, 0) is therefore
    // probed at (460, 640).
    const glm::vec2 center{360.0f, 640.0f};
    using Names = std::vector<std::string>;
};

TEST_F(Pointer, HitsComeTopmostFirstAndHonourThePointerHitFlag) {
    Image& back = scene.ImageElement("Back", scene.root(), glm::vec2(0.0f), glm::vec2(300.0f));
    Image& front = scene.ImageElement("Front", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    scene.ImageElement("Badge", *back.rectTransform(), glm::vec2(100.0f, 0.0f), glm::vec2(50.0f));
    EXPECT_EQ(HitsAt(center), (Names{"Front", "Back"})) << "the later sibling draws on top";
    // Front spans x 310 to 410, so 460 misses it, while Back reaches from 210 to 510.
    EXPECT_EQ(HitsAt(center + glm::vec2(100.0f, 0.0f)), (Names{"Badge", "Back"})) << "a child draws over its parent";

    // Each way of taking Front out is undone before the next, so a miss has a single cause.
    front.raycastTarget = false;
    EXPECT_EQ(HitsAt(center), (Names{"Back"})) << "the pointer-hit flag off";
    front.raycastTarget = true;
    front.SetEnabled(false);
    EXPECT_EQ(HitsAt(center), (Names{"Back"})) << "a disabled graphic";
    front.SetEnabled(true);
    front.gameObject().SetActive(false);
    EXPECT_EQ(HitsAt(center), (Names{"Back"})) << "an inactive object";
    front.gameObject().SetActive(true);
    auto* group = front.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitsAt(center), (Names{"Back"})) << "a canvas group that lets the pointer through";
    group->blocksRaycasts = true;
    EXPECT_EQ(HitsAt(center), (Names{"Front", "Back"}));
    EXPECT_EQ(HitsAt({1000.0f, 640.0f}), Names{}) << "off the screen";
}

TEST_F(Pointer, CanvasGroupsApplyDownTheTreeUnlessIgnored) {
    Image& panel = scene.ImageElement("Panel", scene.root(), glm::vec2(0.0f), glm::vec2(300.0f));
    Image& child = scene.ImageElement("Child", *panel.rectTransform(), glm::vec2(0.0f), glm::vec2(100.0f));
    panel.gameObject().AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    // Child has no group of its own yet, but Panel's setting covers it, so neither is hit.
    EXPECT_EQ(HitsAt(center), Names{});
    // The child's new group blocks the pointer by default and cuts off Panel's setting. Panel
    // itself stays out.
    child.gameObject().AddComponent<engine::ui::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(HitsAt(center), (Names{"Child"}));
}

TEST_F(Pointer, CanvasesOrderBySortingOrderThenCreation) {
    scene.ImageElement("Low", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    engine::ui::Canvas* other = scene.MakeCanvas("Other");
    scene.ImageElement("High", *other->GetComponent<RectTransform>(), glm::vec2(0.0f), glm::vec2(100.0f));
    EXPECT_EQ(HitsAt(center), (Names{"High", "Low"})) << "equal sorting orders: the later canvas on top";
    // This puts the later canvas below the first; -2 on the first one then turns the order round
    // again.
    other->sortingOrder = -1;
    EXPECT_EQ(HitsAt(center), (Names{"Low", "High"}));
    scene.canvas->sortingOrder = -2;
    EXPECT_EQ(HitsAt(center), (Names{"High", "Low"}));
}

TEST_F(Pointer, MasksClipAndNestedOrTurnedAwayGraphicsAreLeftOut) {
    Image& window = scene.ImageElement("Window", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    window.gameObject().AddComponent<engine::ui::Mask>();
    scene.ImageElement("Inner", *window.rectTransform(), glm::vec2(60.0f, 0.0f), glm::vec2(100.0f));
    // Window covers 50 pixels either side of the centre, and Inner runs from 10 to 110 pixels to
    // its right. At 40 both are hit; at 80 the point is within Inner but outside Window.
    EXPECT_EQ(HitsAt(center + glm::vec2(40.0f, 0.0f)), (Names{"Inner", "Window"}));
    EXPECT_EQ(HitsAt(center + glm::vec2(80.0f, 0.0f)), Names{}) << "outside the mask";

    Image& nested = scene.ImageElement("Nested", scene.root(), glm::vec2(-250.0f, 0.0f), glm::vec2(100.0f));
    nested.gameObject().AddComponent<engine::ui::Canvas>();
    EXPECT_EQ(HitsAt(center - glm::vec2(250.0f, 0.0f)), Names{}) << "a nested canvas needs its own raycaster";
    nested.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
    EXPECT_EQ(HitsAt(center - glm::vec2(250.0f, 0.0f)), (Names{"Nested"}));

    Image& turned = scene.ImageElement("Turned", scene.root(), glm::vec2(250.0f, 0.0f), glm::vec2(100.0f));
    // Half a turn about the vertical axis shows the graphic's back, which takes no hits.
    turned.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(HitsAt(center + glm::vec2(250.0f, 0.0f)), Names{});
}

TEST_F(Pointer, TapOnAButtonClicksOnceAndReleasingElsewhereDoesNot) {
    engine::ui::Button& button = scene.MakeButton("Play");
    const glm::vec2 point = uitest::UiScene::CenterOf(button);
    scene.input.Tap(point);
    EXPECT_EQ(scene.clicks, 1);

    scene.input.Press(point);
    scene.input.DragTo(point + glm::vec2(0.0f, 300.0f), 3);
    scene.input.Release();
    EXPECT_EQ(scene.clicks, 1) << "lifted away from the button";

    // What counts is where the pointer is on release: leaving the button in between doesn't cancel
    // the click.
    scene.input.Press(point);
    scene.input.DragTo(point + glm::vec2(0.0f, 300.0f), 3);
    scene.input.DragTo(point, 3);
    scene.input.Release();
    EXPECT_EQ(scene.clicks, 2) << "moved off and back onto it before lifting";

    // A tap away from the button adds nothing, so the third click is the mouse's.
    scene.input.Tap(point + glm::vec2(0.0f, 300.0f));
    scene.input.Click(point);
    EXPECT_EQ(scene.clicks, 3) << "the mouse clicks too";
}

TEST_F(Pointer, ButtonsThatTakeNoInputDoNotClick) {
    engine::ui::Button& button = scene.MakeButton("Play");
    const glm::vec2 point = uitest::UiScene::CenterOf(button);
    button.interactable = false;
    scene.input.Tap(point);
    button.interactable = true;
    // The button's own flag is on again, so here the group alone refuses the tap.
    auto* group = button.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    scene.input.Tap(point);
    EXPECT_EQ(scene.clicks, 0);
    group->interactable = true;
    // The same point works once both flags are on, so the earlier taps failed because of the flags
    // and not the position.
    scene.input.Tap(point);
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(Pointer, AGraphicOnTopTakesTheTapUntilItsHitFlagIsOff) {
    engine::ui::Button& button = scene.MakeButton("Play");
    // Made after the button, so it draws over it. It is given no handler, yet it still keeps the
    // tap from what lies beneath.
    Image& cover = scene.ImageElement("Cover", scene.root(), glm::vec2(0.0f), glm::vec2(400.0f));
    scene.input.Tap(uitest::UiScene::CenterOf(button));
    EXPECT_EQ(scene.clicks, 0);
    cover.raycastTarget = false;
    scene.input.Tap(uitest::UiScene::CenterOf(button));
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(Pointer, TapSendsEnterDownUpClickExitInOrder) {
    Recorder("R", glm::vec2(0.0f));
    scene.input.Tap(center);
    // InitDrag follows the press even though no drag comes, and Exit is sent because a lifted
    // finger no longer hovers over anything.
    EXPECT_EQ(journal, (Names{"R.Enter", "R.Down", "R.InitDrag", "R.Up", "R.Click", "R.Exit"}));
}

TEST_F(Pointer, QuickTapsOnOneObjectCountUp) {
    struct Case {
        double frameSeconds;
        int secondCount;
    };
    // Two frames from press to press.
    for (const Case c : {Case{0.125, 2}, Case{0.175, 1}}) {
        // A new scene for each case keeps the clicks and time of one from counting in the next.
        uitest::UiScene fresh;
        std::vector<std::string> notes;
        auto* recorder = fresh.ImageElement("R", fresh.root(), glm::vec2(0.0f), glm::vec2(100.0f))
                             .gameObject()
                             .AddComponent<uitest::EventRecorder>();
        // Presses are 2 * 0.125 = 0.25 s apart in the first case and 2 * 0.175 = 0.35 s in the
        // second, so the limit for counting up lies between them. The recorder needs no journal
        // here, as the test reads the count alone.
        fresh.world.SetFrameDelta(c.frameSeconds);
        fresh.input.Tap(center);
        EXPECT_EQ(recorder->lastClickCount, 1);
        fresh.input.Tap(center);
        EXPECT_EQ(recorder->lastClickCount, c.secondCount) << c.frameSeconds * 2 << " s apart";
    }
}

TEST_F(Pointer, EveryDirectTouchPressesAndIndirectOnesAreSkipped) {
    engine::ui::Button& left = scene.MakeButton("Left", {-200.0f, 0.0f});
    engine::ui::Button& right = scene.MakeButton("Right", {200.0f, 0.0f});
    engine::Input& input = scene.input.input();
    input.BeginTouch(0, uitest::UiScene::CenterOf(left));
    input.BeginTouch(1, uitest::UiScene::CenterOf(right));
    // Both touches begin in one frame, and this step lets the event system see them down before
    // they end.
    scene.world.Step();
    input.EndTouch(0);
    input.EndTouch(1);
    scene.world.Step();
    EXPECT_EQ(scene.clicks, 2);

    // Same place as the first touch, so the type alone makes the difference.
    input.BeginTouch(2, uitest::UiScene::CenterOf(left), engine::TouchType::Indirect);
    scene.world.Step();
    input.EndTouch(2);
    scene.world.Step();
    EXPECT_EQ(scene.clicks, 2);
}

TEST_F(Pointer, WithMultiTouchOffASecondFingerPressesNothing) {
    engine::ui::Button& button = scene.MakeButton("Play");
    engine::Input& input = scene.input.input();
    input.SetMultiTouchEnabled(false);
    // Holds one finger on an empty corner; the tap below uses finger 1 and is ignored while this
    // one is down.
    input.BeginTouch(0, {20.0f, 20.0f});
    scene.world.Step();
    scene.input.Tap(uitest::UiScene::CenterOf(button), 1);
    EXPECT_EQ(scene.clicks, 0);
    input.EndTouch(0);
    scene.world.Step();
    scene.input.Tap(uitest::UiScene::CenterOf(button), 1);
    EXPECT_EQ(scene.clicks, 1) << "alone, the same finger presses";
}

TEST_F(Pointer, DragsStartPastTheThresholdAndEndInADrop) {
    Recorder("Source", {-150.0f, 0.0f});
    Recorder("Target", {150.0f, 0.0f});
    const glm::vec2 start = center - glm::vec2(150.0f, 0.0f);
    scene.input.Press(start);
    scene.input.DragTo(start + glm::vec2(9.0f, 0.0f), 1);
    EXPECT_FALSE(Noted("Source.BeginDrag")) << "under the 10-pixel threshold";
    // Exactly ten pixels is enough, and Drag follows BeginDrag without further movement.
    scene.input.DragTo(start + glm::vec2(10.0f, 0.0f), 1);
    EXPECT_TRUE(Noted("Source.BeginDrag"));
    EXPECT_TRUE(Noted("Source.Drag"));
    scene.input.DragTo(center + glm::vec2(150.0f, 0.0f), 4);
    // Leaves just the entries of the release to compare.
    journal.clear();
    scene.input.Release();
    // Up and EndDrag go to the object that was pressed, Drop and Exit to the one under the
    // pointer. Drop comes before EndDrag, and there is no Click, as the pointer is not over Source
    // when it lifts.
    EXPECT_EQ(journal, (Names{"Source.Up", "Target.Drop", "Source.EndDrag", "Target.Exit"}));
}

TEST_F(Pointer, MouseHoverWheelAndPointerOverQueries) {
    Recorder("R", glm::vec2(0.0f));
    engine::Input& input = scene.input.input();
    // R covers x 310 to 410 and y 590 to 690, so this corner is outside it.
    input.SetMousePosition({10.0f, 10.0f});
    scene.world.Step();
    EXPECT_FALSE(scene.eventSystem->IsPointerOverGameObject());
    input.SetMousePosition(center);
    scene.world.Step();
    EXPECT_EQ(journal, (Names{"R.Enter"}));
    EXPECT_TRUE(scene.eventSystem->IsPointerOverGameObject());
    input.Scroll({0.0f, 1.0f});
    scene.world.Step();
    input.SetMousePosition({10.0f, 10.0f});
    scene.world.Step();
    // Hovering is enough for Enter and Exit with no button held, and the wheel reaches the object
    // under the mouse.
    EXPECT_EQ(journal, (Names{"R.Enter", "R.Scroll", "R.Exit"}));
}

TEST_F(Pointer, PressesSelectSubmitsGoToTheSelection) {
    engine::ui::Button& button = scene.MakeButton("Play");
    scene.input.Tap(uitest::UiScene::CenterOf(button));
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &button.gameObject());
    EXPECT_TRUE(button.hasSelection());
    // The tap counted one click; Return adds the second through the selection and not through a
    // pointer position.
    scene.input.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(scene.clicks, 2) << "submit presses the selected button";
    scene.input.Tap({20.0f, 20.0f});
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), nullptr) << "a press on nothing clears the selection";
    EXPECT_FALSE(button.hasSelection());
}

TEST_F(Pointer, NavigationRepeatsOnUnscaledTimeAndCancelComesOncePerPress) {
    uitest::EventRecorder& recorder = Recorder("R", glm::vec2(0.0f));
    scene.eventSystem->SetSelectedGameObject(&recorder.gameObject());
    EXPECT_TRUE(Noted("R.Select"));
    // Drops the Select entry that setting the selection produced.
    journal.clear();
    // At scale 0 scaled time stands still, so the repeats below can come from unscaled time alone.
    engine::Time::SetTimeScale(0.0f);
    scene.world.SetFrameDelta(0.04);
    scene.input.input().SetKey(engine::KeyCode::RightArrow, true);
    scene.world.StepFrames(25);
    // Frames at 0.04 s: the press at 0.04, the first repeat past 0.54, then one every 0.1 s.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.Move"), 5);
    EXPECT_EQ(recorder.lastMove, engine::ui::MoveDirection::Right);
    scene.input.input().SetKey(engine::KeyCode::RightArrow, false);
    journal.clear();
    scene.input.Back();
    // The extra frames would show a second Cancel if one press could raise it again.
    scene.input.Step(3);
    EXPECT_EQ(journal, (Names{"R.Cancel"}));
}

TEST(EventSystemCurrent, IsTheFirstEnabledOneOfTheCurrentWorld) {
    uitest::UiScene scene;
    EXPECT_EQ(engine::ui::EventSystem::current(), scene.eventSystem);
    // A later system doesn't replace the first while that one is enabled.
    auto* second = scene.world.CreateGameObject("Second")->AddComponent<engine::ui::EventSystem>();
    EXPECT_EQ(engine::ui::EventSystem::current(), scene.eventSystem);
    // Once disabled, the first is passed over and the second takes its place.
    scene.eventSystem->SetEnabled(false);
    EXPECT_EQ(engine::ui::EventSystem::current(), second);
    {
        // Constructing a world makes it the current one, so the two systems in the scene's world
        // no longer count.
        engine::World other;
        EXPECT_EQ(engine::ui::EventSystem::current(), nullptr) << "another world has none";
    }
}

}  // namespace
