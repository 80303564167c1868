/*
 * Drives a five-item carousel built from its template: creating the holders, selecting the item in
 * the middle, growing and shrinking tap areas, and gliding to an item after a tap, a slow fling or
 * a pull past an end. The fixture places the content directly and runs a frame before the
 * selection is read; Glide then runs frames until the snap ends. Expected times and step sizes
 * rest on frames of 1/60 s. Selection changes are collected as index pairs in one list.
 */
#include "gui/widgets/scroll/scroll_view_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/ui/image.h"
#include "gui/widgets/input/click_event_trigger.h"
#include "scroll_screen.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// Five items across a 720-pixel screen: the middle is 360 and the content 1320 wide, so item i
// sits in the middle at the normalised position i / 4.
class ScrollViewControllerScreen : public ::testing::Test {
protected:
    ScrollViewControllerScreen() {
        s.Open("Prefabs/GUI/Test/ScrollViewControllerTest");
        controller = &s.Get<ScrollViewController>("Carousel");
        scroll = &s.Get<ScrollRect>("Carousel");
        content = &s.Get<RectTransform>("Carousel/Content");
        // Open has already stepped the world and item 0 is selected by then, so that first
        // selection is not in the list and the tests start from an empty one.
        controller->m_onSelectionChanged.AddListener([this](int a, int b) { raised.emplace_back(a, b); });
    }

    engine::ui::Image& TapArea(int index) const { return *controller->itemImages()[static_cast<std::size_t>(index)]; }
    glm::vec2 ScreenPointOf(int index) const { return test::InputScene::CenterOf(TapArea(index)); }
    // Takes a fractional index: 1.2 puts the content at -180, which leaves item 1 30 units left of
    // the middle.
    void ShowItemAtTheMiddle(float index) {
        content->SetAnchoredPosition({-150.0f * index, 0.0f});
        s.Frames(1);
    }
    // Frames until the glide ends (at most `limit`).
    int Glide(int limit = 400) {
        // At the largest step of 0.01 the whole range takes about 100 frames; the limit stops the
        // loop if a glide does not end.
        int frames = 0;
        while (controller->isSnapping() && frames < limit) {
            s.Frames(1);
            ++frames;
        }
        return frames;
    }

    test::ScrollScreen s;
    ScrollViewController* controller = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::pair<int, int>> raised;
};

TEST_F(ScrollViewControllerScreen, BuildsAHolderWithATapAreaAndAnInstancePerTemplate) {
    EXPECT_EQ(controller->m_spriteSize, glm::vec2(150.0f, 150.0f));
    EXPECT_FLOAT_EQ(controller->centerPoint, 360.0f);
    EXPECT_FLOAT_EQ(controller->halfSpriteSize, 75.0f);
    // Four gaps of 150 plus one screen width make 1320, which leaves 600 to scroll, so the first
    // and the last item can both reach the middle.
    EXPECT_EQ(content->sizeDelta(), glm::vec2(150.0f * 4.0f + 720.0f, 0.0f));
    ASSERT_EQ(content->transform().childCount(), 5);
    ASSERT_EQ(controller->itemImages().size(), 5u);
    const int ui = engine::Layers::NameToLayer("UI");
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& holder = content->transform().GetChild(i)->gameObject();
        EXPECT_EQ(holder.name(), "ScrollCarouselItem(Clone) Pivot");
        const auto& holderRect = *holder.GetComponent<RectTransform>();
        EXPECT_EQ(holderRect.anchorMin(), glm::vec2(0.0f, 0.5f));
        // The lead of half a screen puts item 0 at 360, the middle, while the content is unmoved;
        // item 4 lies at 960.
        EXPECT_FLOAT_EQ(holderRect.anchoredPosition().x, 360.0f + 150.0f * static_cast<float>(i));
        engine::ui::Image& area = TapArea(i);
        EXPECT_EQ(area.transform().parent(), &holder.transform());
        EXPECT_EQ(area.color.a, 0.0f);
        EXPECT_NE(area.GetComponent<ClickEventTrigger>(), nullptr);
        EXPECT_EQ(area.gameObject().layer(), ui);
        EXPECT_EQ(area.GetComponent<RectTransform>()->sizeDelta(), glm::vec2(1.0f));
        engine::Transform* instance = holder.transform().Find("ScrollCarouselItem(Clone)");
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->gameObject().layer(), ui);
        EXPECT_EQ(instance->Find("Model")->gameObject().layer(), ui) << "with its children";
        EXPECT_EQ(instance->localPosition(), glm::vec3(0.0f, 0.0f, -10.0f));
        EXPECT_NEAR(instance->localEulerAngles().y, 180.0f, 1e-3f);
        EXPECT_EQ(instance->localScale(), controller->m_unselectedScale);
    }
}

TEST_F(ScrollViewControllerScreen, TheItemInTheMiddleIsSelectedAndItsTapAreaGrows) {
    EXPECT_EQ(controller->selectedIndex(), 0) << "selected when the view first moved";
    // 16 frames last about 0.267 s, just past the growth time, so the scale can be compared for
    // equality with its final value.
    s.Frames(16);  // 0.25 s
    const engine::ui::Image& first = TapArea(0);
    EXPECT_EQ(first.transform().localScale(), controller->m_selectedScale);
    EXPECT_FALSE(first.raycastTarget);
    EXPECT_FLOAT_EQ(first.transform().localPosition().z, -5.0f);
    EXPECT_EQ(first.transform().parent()->children().back(), &first.transform()) << "drawn last in its holder";

    ShowItemAtTheMiddle(1.0f);
    EXPECT_EQ(controller->selectedIndex(), 1);
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1, 1}})) << "the new index twice";
    // With the frame inside ShowItemAtTheMiddle this makes 6 frames or 0.1 s, still within the
    // shrink; five more reach about 0.18 s, when it is over.
    s.Frames(5);
    const float halfWay = first.transform().localScale().x;
    EXPECT_GT(halfWay, 150.0f);
    EXPECT_LT(halfWay, 250.0f) << "shrinking over 0.15 s";
    s.Frames(5);
    EXPECT_EQ(first.transform().localScale(), controller->m_unselectedScale);
    EXPECT_TRUE(first.raycastTarget);
    EXPECT_FLOAT_EQ(first.transform().localPosition().z, 0.0f);

    const std::size_t count = raised.size();
    controller->SetSelectedIndex(1);
    ShowItemAtTheMiddle(1.2f);  // still item 1
    EXPECT_EQ(raised.size(), count) << "the same selection raises nothing";
    // At 1.5 items 1 and 2 are both 75 units from the middle, exactly half an item, so item 2 does
    // not take over.
    ShowItemAtTheMiddle(1.5f);  // between two items: the selection stays
    EXPECT_EQ(controller->selectedIndex(), 1);
}

TEST_F(ScrollViewControllerScreen, TappingAnotherItemGlidesToItButTheSelectedOneTakesNoTaps) {
    s.scene.input.Tap(ScreenPointOf(0));
    EXPECT_FALSE(controller->isSnapping()) << "the selected tap area takes no taps";

    s.scene.input.Tap(ScreenPointOf(1));
    ASSERT_TRUE(controller->isSnapping());
    EXPECT_FLOAT_EQ(controller->snapEndPosition(), 0.25f) << "a tap before any other glide";
    Glide();
    EXPECT_FALSE(controller->isSnapping());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_EQ(controller->selectedIndex(), 1);
}

TEST_F(ScrollViewControllerScreen, TheGlideStepIsClampedToATenThousandthAndAHundredth) {
    struct Case {
        float snapSpeed;
        float step;
    };
    // The unclamped step is speed * distance * frame time. 1000 is cut to 0.01, 0.001 would give
    // 0.0000125 and is raised to 0.0001, and 0.5 gives 0.00625, which lies between the bounds and
    // stays.
    for (const Case c : {Case{1000.0f, 0.01f}, Case{0.001f, 0.0001f}, Case{0.5f, 0.5f * 0.75f / 60.0f}}) {
        engine::ui::PointerEventData data(nullptr);
        controller->OnBeginDrag(data);  // stops the last glide
        ShowItemAtTheMiddle(0.0f);
        controller->SetSelectedIndex(3);
        controller->ForceSnap();
        // Set after ForceSnap and still felt in the next frame: the speed is read while gliding,
        // not when the snap starts.
        controller->m_snapSpeed = c.snapSpeed;
        ASSERT_FLOAT_EQ(controller->snapEndPosition(), 0.75f);
        s.Frames(1);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.step, 2e-5f) << c.snapSpeed;
    }
}

TEST_F(ScrollViewControllerScreen, ASlowFlingIsCaughtAndGlidesToTheSelectedItem) {
    // The content rests at 315 / 600 = 0.525, so the glide has to go back a little to reach item 2
    // at 0.5.
    ShowItemAtTheMiddle(2.1f);
    ASSERT_EQ(controller->selectedIndex(), 2);
    controller->m_snapSpeed = 1000.0f;
    scroll->SetVelocity({300.0f, 0.0f});
    engine::ui::PointerEventData data(nullptr);
    controller->OnEndDrag(data);
    s.Frames(1);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(controller->snapEndPosition(), 0.5f);
    Glide();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollViewControllerScreen, PullingPastEitherEndDampsTheFlingAndGlidesBackToThatEnd) {
    struct Case {
        float restAt;  // the item resting in the middle before the pull
        float pull;
        float end;
    };
    for (const Case c : {Case{0.0f, 100.0f, 0.0f}, Case{4.0f, -100.0f, 1.0f}}) {
        ShowItemAtTheMiddle(c.restAt);
        // The content goes from 0 to 100 or from -600 to -700, 100 units past its end.
        // OnValueChanged is then called by hand, so the damping from 1000 to 350 is read after one
        // call with no frame in between.
        content->SetAnchoredPosition(content->anchoredPosition() + glm::vec2(c.pull, 0.0f));
        scroll->SetVelocity({1000.0f, 0.0f});
        controller->OnValueChanged(scroll->normalizedPosition());
        EXPECT_FLOAT_EQ(scroll->velocity().x, 350.0f);
        EXPECT_TRUE(controller->isSnapping());
        EXPECT_FLOAT_EQ(controller->snapEndPosition(), c.end);
        controller->m_snapSpeed = 1000.0f;
        Glide();
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.end, 1e-4f) << c.pull;
    }
}

TEST_F(ScrollViewControllerScreen, ASingleItemIsItsOwnEnd) {
    controller->DestroyElements();
    s.Frames(1);
    EXPECT_EQ(content->transform().childCount(), 0);
    controller->itemList.resize(1);
    controller->Initialize();
    // A repeated index raises nothing, so going through -1 first makes 0 a new selection whatever
    // was selected before.
    controller->SetSelectedIndex(-1);
    controller->SetSelectedIndex(0);
    // With one item the i / 4 rule would turn into 0 / 0, so the end has to come out as a plain 0.
    controller->ForceSnap();
    EXPECT_TRUE(controller->isSnapping());
    EXPECT_EQ(controller->snapEndPosition(), 0.0f) << "no division by a zero span";
}

}  // namespace
