/*
 * Runs an endless carousel on a test prefab and checks layout, recycling, centring, flicks and
 * changes to its elements. Moving the content shifts the whole row; on an update, an element too
 * far to one side is put at the other end of the row and of the child order. Child indexes
 * therefore change while names do not, so the tests identify elements by name and measure them
 * with ViewX, where 0 is the middle of the view.
 */
#include "gui/widgets/scroll/scroll_infinity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout/layout_element.h"
#include "scroll_screen.h"

namespace {

using engine::ui::RectTransform;

constexpr float kPitch = 120.0f;  // element width 100 + spacing 20
// Seven pitches make 840 units, the distance an element jumps when it is recycled.
constexpr float kLoop = kPitch * 7.0f;

// The carousel test screen: seven elements, the third one centred, in a 600-unit view.
class ScrollInfinityScreen : public ::testing::Test {
protected:
    // The screen size is set before the prefab opens, because the flick length is scaled by the
    // screen width.
    explicit ScrollInfinityScreen(int screenWidth = 720) {
        s.input().SetScreenSize(screenWidth, screenWidth * 16 / 9);
        s.Open("Prefabs/GUI/Test/ScrollInfinityTest");
        scroll = &s.Get<ScrollInfinity>("Scroll");
        content = &s.Get<RectTransform>("Scroll/Content");
    }

    // x of a content child in the view's space.
    float ViewX(const engine::GameObject& element) const {
        // Goes through world space, so the result includes both the content's offset and the
        // element's place in the row.
        return s.Child("Scroll").transform().InverseTransformPoint(element.transform().position()).x;
    }
    float ViewX(std::string_view item) const { return ViewX(s.Child("Scroll/Content/" + std::string(item))); }
    // The index counts the content's present children, so it is turned into a name before
    // recycling can change it.
    std::string CentreName() const {
        return content->transform().GetChild(scroll->GetCenterElementIndex())->gameObject().name();
    }
    // Runs one frame after the shift, in which the scroll can recycle elements; a move without
    // that frame would leave the order as it was.
    void MoveContent(float dx) {
        content->SetAnchoredPosition(content->anchoredPosition() + glm::vec2(dx, 0.0f));
        s.Frames(1);
    }
    // A finger dragged right (dx > 0) or left in five steps of dx screen pixels, then lifted.
    void Flick(float dx, int steps = 5) {
        const glm::vec2 start = test::InputScene::CenterOf(s.Get<RectTransform>("Scroll"));
        s.scene.input.Press(start);
        // Each position is counted from the start, one per frame, so the finger moves evenly and
        // the last stretch has the same speed as the first.
        for (int i = 1; i <= steps; ++i) s.scene.input.DragTo(start + glm::vec2(dx * static_cast<float>(i), 0.0f), 1);
        s.scene.input.Release();
    }
    // Long enough for any glide of the default 0.2 s.
    void Settle() { s.Frames(20); }

    test::ScrollScreen s;
    ScrollInfinity* scroll = nullptr;
    RectTransform* content = nullptr;
};

class ScrollInfinityWideScreen : public ScrollInfinityScreen {
protected:
    ScrollInfinityWideScreen() : ScrollInfinityScreen(1080) {}
};

TEST(ScrollInfinityBeforeTheFirstFrame, ElementsCanBeCentredAddedAndRemovedRightAfterCreation) {
    test::ScrollScreen s;
    s.input().SetScreenSize(720, 1280);
    const engine::GameObject* source = s.scene.world.resources().LoadTemplate("Prefabs/GUI/Test/ScrollInfinityTest");
    // Instantiated directly and without a frame, so the calls below reach the scroll before its
    // first update and it has to gather its elements on demand.
    s.screen = s.scene.world.Instantiate(*source, &s.scene.root().transform(), false);
    ScrollInfinity& scroll = s.Get<ScrollInfinity>("Scroll");
    const engine::Transform& content = s.Child("Scroll/Content").transform();
    scroll.CenterInItem(4);
    ASSERT_EQ(scroll.rectChildren().size(), 7u);
    EXPECT_EQ(content.GetChild(scroll.GetCenterElementIndex())->gameObject().name(), "Item4");
    // Adds a copy of Item0 and leaves the original in place: seven elements become eight.
    scroll.AddElement(s.Child("Scroll/Content/Item0"), -1, true);
    EXPECT_EQ(scroll.rectChildren().size(), 8u);
    scroll.RemoveElement(s.Child("Scroll/Content/Item1"), 0);
    EXPECT_EQ(scroll.rectChildren().size(), 7u);
}

TEST_F(ScrollInfinityScreen, LaysTheElementsOutInARowAndCentresTheStartingOne) {
    ASSERT_EQ(scroll->rectChildren().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const RectTransform& element = *scroll->rectChildren()[static_cast<std::size_t>(i)];
        // Anchored to the content's top left corner, so offsetMin.x is the distance from the left
        // edge: 0, 120, 240 and so on.
        EXPECT_EQ(element.anchorMin(), glm::vec2(0.0f, 1.0f));
        EXPECT_EQ(element.anchorMax(), glm::vec2(0.0f, 1.0f));
        EXPECT_FLOAT_EQ(element.offsetMin().x, kPitch * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(element.offsetMax().y, -50.0f) << "top inset of half the minimum height";
        EXPECT_FLOAT_EQ(element.rect().width, 100.0f);
    }
    // Spacing lies only between elements: 7 × 120 - 20 = 820.
    EXPECT_FLOAT_EQ(content->rect().width, 7.0f * kPitch - 20.0f);
    EXPECT_EQ(CentreName(), "Item2");
    EXPECT_NEAR(ViewX("Item2"), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->distanceForceDrag(), 30.0f) << "20 px for 480 px, on 720 px";
    EXPECT_EQ(scroll->currentMovement(), MovementScroll::inactive);
}

TEST_F(ScrollInfinityScreen, DrivesTheContentWidthAndTheElementsUntilDisabled) {
    const RectTransform& element = *scroll->rectChildren()[0];
    EXPECT_EQ(content->drivenByObject(), scroll);
    EXPECT_EQ(content->drivenProperties(), engine::ui::DrivenTransformProperties::SizeDeltaX);
    EXPECT_EQ(element.drivenProperties(),
              engine::ui::DrivenTransformProperties::Anchors | engine::ui::DrivenTransformProperties::AnchoredPosition);
    // Disabling has to release both the content and the elements, or they would stay marked as
    // driven by a scroll that no longer lays them out.
    scroll->SetEnabled(false);
    EXPECT_EQ(content->drivenByObject(), nullptr);
    EXPECT_EQ(element.drivenProperties(), engine::ui::DrivenTransformProperties::None);
}

TEST_F(ScrollInfinityScreen, LeftOutChildrenAreNotLaidOutButCountInTheWidth) {
    engine::GameObject* hidden = s.scene.world.CreateGameObject("Hidden");
    engine::GameObject* ignored = s.scene.world.CreateGameObject("Ignored");
    engine::GameObject* kept = s.scene.world.CreateGameObject("Kept");
    for (engine::GameObject* child : {hidden, ignored, kept}) {
        child->transform().SetParent(&content->transform(), false);
        // A position the layout would not give, so an untouched child can be recognised by it.
        child->AddComponent<RectTransform>()->SetAnchoredPosition({-500.0f, 0.0f});
    }
    hidden->SetActive(false);
    ignored->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
    // Only some of its layout ignorers leave it out: it stays in.
    kept->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
    kept->AddComponent<engine::ui::LayoutElement>();
    // Gathers the children anew, so the three added ones are taken into account without running a
    // frame.
    scroll->CenterInItem(2);

    ASSERT_EQ(scroll->rectChildren().size(), 8u);
    EXPECT_EQ(scroll->rectChildren().back().Get(), kept->GetComponent<RectTransform>());
    // Slot 7, at 840: the two left-out children before it in the hierarchy take up no slot.
    EXPECT_FLOAT_EQ(kept->GetComponent<RectTransform>()->offsetMin().x, 7.0f * kPitch);
    EXPECT_FLOAT_EQ(hidden->GetComponent<RectTransform>()->anchoredPosition().x, -500.0f);
    EXPECT_FLOAT_EQ(ignored->GetComponent<RectTransform>()->anchoredPosition().x, -500.0f);
    // Ten children count although eight are laid out: 10 × 120 - 20 = 1180.
    EXPECT_FLOAT_EQ(content->rect().width, 10.0f * kPitch - 20.0f) << "every child adds a pitch";
}

TEST_F(ScrollInfinityScreen, RecyclesElementsPastTheMarginsToTheOtherEnd) {
    // Margin: half the loop, 420; the right side also waits for the 100 threshold.
    MoveContent(-170.0f);  // Item0 from -240 to -410: inside
    EXPECT_NEAR(ViewX("Item0"), -410.0f, 1e-3f);
    // Item0 is at -430, beyond -420, and jumps by 840 to 410 on the right.
    MoveContent(-20.0f);   // to -430: past the left margin
    EXPECT_NEAR(ViewX("Item0"), -430.0f + kLoop, 1e-3f);
    EXPECT_EQ(content->transform().GetChild(6)->gameObject().name(), "Item0") << "the first child went last";
    EXPECT_FLOAT_EQ(scroll->recordOffsetX(), kPitch);
    EXPECT_FLOAT_EQ(scroll->disableMarginX(), kLoop * 0.5f);
    // At 420 it touches half the loop, but going back needs more than 420 + 100 = 520. Without
    // that gap an element near the edge could change sides again and again.
    MoveContent(10.0f);
    EXPECT_NEAR(ViewX("Item0"), -420.0f + kLoop, 1e-3f) << "below the right bound, so it stays";

    // Item0 now at 420: moves back only beyond 520.
    MoveContent(95.0f);
    EXPECT_NEAR(ViewX("Item0"), 515.0f, 1e-3f);
    // At 525 it passes 520 and lands at 525 - 840 = -315.
    MoveContent(10.0f);
    const float landed = ViewX("Item0");
    EXPECT_NEAR(landed, 525.0f - kLoop, 1e-3f);
    // The bound here is -420 + 100 = -320, so a small move to the left does not send the element
    // straight back.
    EXPECT_GT(landed, -kLoop * 0.5f + 100.0f) << "more than the threshold right of the left bound";
    EXPECT_EQ(content->transform().GetChild(0)->gameObject().name(), "Item0") << "the last child went first";
}

TEST_F(ScrollInfinityScreen, TheStepButtonsGlideOneElementAndAreIgnoredWhileBusy) {
    scroll->NextElementOnClick();
    EXPECT_TRUE(scroll->centring());
    // Were this press obeyed, the row would end at Item2 again instead of Item3.
    scroll->PrevElementOnClick();  // ignored: a glide runs
    Settle();
    EXPECT_EQ(CentreName(), "Item3");
    EXPECT_NEAR(ViewX("Item3"), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->currentMovement(), MovementScroll::inactive);

    scroll->PrevElementOnClick();
    // Ignored like the press above, so two quick presses step from Item3 to Item2 and not on to
    // Item1.
    scroll->PrevElementOnClick();
    Settle();
    EXPECT_EQ(CentreName(), "Item2");

    const glm::vec2 start = test::InputScene::CenterOf(s.Get<RectTransform>("Scroll"));
    s.scene.input.Press(start);
    s.scene.input.DragTo(start + glm::vec2(20.0f, 0.0f), 2);
    ASSERT_EQ(scroll->currentMovement(), MovementScroll::drag);
    // A step during a drag would pull the content away from under the finger, so no glide may
    // start.
    scroll->NextElementOnClick();
    EXPECT_FALSE(scroll->centring()) << "ignored during a drag";
    s.scene.input.Release();
    Settle();
}

TEST_F(ScrollInfinityScreen, WithoutGlideTimeTheCentringEndsOnItsFirstFrame) {
    // With no glide time the content reaches its goal within the click, while centring() stays set
    // until the next frame clears it.
    scroll->m_speedTransition = 0.0f;
    scroll->NextElementOnClick();
    EXPECT_NEAR(ViewX("Item3"), 0.0f, 1e-3f);
    s.Frames(1);
    EXPECT_FALSE(scroll->centring());
}

TEST_F(ScrollInfinityWideScreen, FlicksLongerThanTheScaledLengthStepToTheNeighbour) {
    ASSERT_FLOAT_EQ(scroll->distanceForceDrag(), 45.0f) << "20 px for 480 px, on 1080 px";
    struct Case {
        float stepPixels;
        const char* centre;
    };
    // The last five positions span four steps: 44 px stays, 48 px steps.
    for (const Case c : {Case{11.0f, "Item2"}, Case{12.0f, "Item1"}, Case{-11.0f, "Item2"}, Case{-12.0f, "Item3"}}) {
        // Looked up by name each time, because earlier cases may have recycled elements and
        // changed the child order.
        scroll->CenterInItem(s.Child("Scroll/Content/Item2").transform().GetSiblingIndex());
        s.Frames(1);
        Flick(c.stepPixels);
        // Lifting the finger does not end the movement: the row still has to glide to an element,
        // even when the flick was too short to step.
        EXPECT_NE(scroll->currentMovement(), MovementScroll::inactive);
        Settle();
        EXPECT_EQ(CentreName(), c.centre) << c.stepPixels << " px a step";
        EXPECT_NEAR(ViewX(c.centre), 0.0f, 1e-3f);
    }
}

TEST_F(ScrollInfinityWideScreen, AFlickAfterADragPastTheMiddleCentresTheElementDraggedThere) {
    // Item2 is then at 72 and Item1 at -120 + 72 = -48, which is nearer. The flick is long enough
    // to step, but Item1 is already the neighbour, so the row must not go on to Item0.
    Flick(12.0f, 10);  // 108 px, 72 units: Item1 is under the middle when the finger lifts
    Settle();
    EXPECT_EQ(CentreName(), "Item1");
}

TEST_F(ScrollInfinityScreen, ScalesTheFirstChildrenTowardsThePivot) {
    struct Case {
        float offset;  // of Item2 from the pivot
        float scale;
    };
    // The scale falls evenly from 1.5 at the pivot to 1 at 120 units on either side: at 60 it is
    // 1.5 - 0.5 × 60 / 120 = 1.25. Farther out it stays at 1 and does not shrink below it.
    const Case cases[] = {{0.0f, 1.5f}, {60.0f, 1.25f}, {-60.0f, 1.25f}, {120.0f, 1.0f}, {200.0f, 1.0f}};
    for (const Case c : cases) {
        scroll->CenterInItem(2);
        content->SetAnchoredPosition(content->anchoredPosition() + glm::vec2(c.offset, 0.0f));
        // Called directly, so the scale is computed for exactly this offset without a whole frame
        // of other work.
        scroll->Update();
        // The icon, the element's first child, is scaled, not the element, whose place in the row
        // is left alone.
        const glm::vec3 scale = s.Child("Scroll/Content/Item2/Icon").transform().localScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-4f) << c.offset;
        EXPECT_NEAR(scale.z, c.scale, 1e-4f) << c.offset;
    }
}

TEST_F(ScrollInfinityScreen, AddedElementsAreNumberedAndReinitialisingKeepsTheFlickLength) {
    const engine::GameObject& source = s.Child("Scroll/Content/Item0");
    // Index -1 appends the copy; the next call inserts at 1 and, through its last argument, also
    // centres the copy.
    scroll->AddElement(source, -1, false);
    scroll->AddElement(source, 1, true);
    ASSERT_EQ(content->transform().childCount(), 9);
    EXPECT_EQ(content->transform().GetChild(8)->gameObject().name(), "Item0(Clone)1");
    EXPECT_EQ(content->transform().GetChild(1)->gameObject().name(), "Item0(Clone)2");
    EXPECT_EQ(scroll->number, 2);
    EXPECT_EQ(scroll->rectChildren().size(), 9u);
    EXPECT_EQ(scroll->GetCenterElementIndex(), 1);
    // Scaling the length afresh on each reinitialisation would turn 30 into 30 × 720 / 480 = 45.
    EXPECT_FLOAT_EQ(scroll->distanceForceDrag(), 30.0f);

    // The second argument counts after the removal: with the copy at 1 gone, the children begin
    // Item0, Item1, Item2, so index 2 centres Item2.
    scroll->RemoveElement(content->transform().GetChild(1)->gameObject(), 2);
    EXPECT_EQ(content->transform().childCount(), 8);
    EXPECT_EQ(CentreName(), "Item2");
    EXPECT_FLOAT_EQ(scroll->distanceForceDrag(), 30.0f);
}

TEST_F(ScrollInfinityScreen, WithOneElementNothingRecyclesAndAStepWithoutNeighbourDoesNothing) {
    // Removes from the end until Item0 is left. The loop ends only because RemoveElement lowers
    // the child count at once, not at the end of a frame.
    while (content->transform().childCount() > 1) {
        scroll->RemoveElement(content->transform().GetChild(content->transform().childCount() - 1)->gameObject(), 0);
    }
    ASSERT_EQ(scroll->rectChildren().size(), 1u);
    // Far beyond half a loop of one element, where a longer row would have recycled it.
    MoveContent(-1000.0f);
    EXPECT_NEAR(ViewX("Item0"), -1000.0f, 1e-3f) << "not moved";
    scroll->CenterInItem(0);
    // There is no neighbour to step to, so no glide may start and Item0 has to stay centred.
    scroll->NextElementOnClick();
    Settle();
    EXPECT_EQ(scroll->currentMovement(), MovementScroll::inactive);
    EXPECT_FALSE(scroll->centring());
    EXPECT_NEAR(ViewX("Item0"), 0.0f, 1e-3f);
}

}  // namespace
