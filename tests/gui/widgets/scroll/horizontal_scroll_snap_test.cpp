/*
 * Drives a snapping list of four items by index and by drag, and checks where the content comes to
 * rest. Content moves against the index: item n is selected when the content's x is -100 × n.
 * Settle notifications are collected in `settled`, which tells a finished move from one still
 * gliding and shows how often the listener ran.
 */
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "gui/register_types.h"
#include "support/component_fields.h"

namespace {

// A list of items 100 units apart, recording every settle notification.
class HorizontalScrollSnapTest : public ::testing::Test {
protected:
    HorizontalScrollSnapTest() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        world.SetFrameDelta(1.0 / 60.0);
        engine::GameObject* const view = world.CreateGameObject("View");
        content = world.CreateGameObject("Content");
        content->transform().SetParent(&view->transform(), false);
        auto* const rect = content->AddComponent<engine::ui::RectTransform>();
        list = view->AddComponent<HorizontalScrollSnap>();
        test::SetField(*list, "m_content", engine::Ref<engine::ui::RectTransform>(rect));
        test::SetField(*list, "m_itemSpacing", 100.0f);
        // Added before the items, so a notification sent while the list is being filled would show
        // up in the tests too.
        list->onSelectionChangeEnd.AddListener([this](const int index) { settled.push_back(index); });
        for (int i = 0; i < 4; ++i) {
            items.push_back(world.CreateGameObject("Item"));
            list->AddChild(items.back());
        }
    }
    float ContentX() const { return content->transform().localPosition().x; }

    engine::World world;
    engine::World::Scope scope{world};
    engine::GameObject* content = nullptr;
    HorizontalScrollSnap* list = nullptr;
    std::vector<engine::GameObject*> items;
    std::vector<int> settled;
};

TEST_F(HorizontalScrollSnapTest, AddChildLaysTheItemsOutInSlotOrder) {
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_EQ(list->ChildObjects(), items);
    // Item i rests at 100 × i inside the content, so the last of the four is at 300.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)]->transform().localPosition().x, 100.0f * i);
}

TEST_F(HorizontalScrollSnapTest, RemoveChildHandsTheItemBackAndClosesTheGap) {
    EXPECT_EQ(list->RemoveChild(1), items[1]);
    EXPECT_EQ(items[1]->transform().parent(), nullptr);
    EXPECT_EQ(list->itemCount(), 3);
    // The former third item moves from 200 into the freed slot at 100.
    EXPECT_EQ(items[2]->transform().localPosition().x, 100.0f);
    // Three items are left with indexes 0 to 2, so 3 is just past the end; an index outside the
    // list gives null and removes nothing.
    EXPECT_EQ(list->RemoveChild(3), nullptr);
    EXPECT_EQ(list->RemoveChild(-1), nullptr);
}

TEST_F(HorizontalScrollSnapTest, GoToScreenGlidesThereAndSettlesOnce) {
    list->GoToScreen(2);
    world.Step();
    // After one frame the content is strictly between 0 and its goal of -2 × 100, and no
    // notification has been sent.
    EXPECT_LT(ContentX(), 0.0f);
    EXPECT_GT(ContentX(), -200.0f) << "a glide, not a jump";
    EXPECT_TRUE(settled.empty());
    // Two seconds of frames, ample for the glide to end; the position must then be exactly -200,
    // not merely close.
    world.StepFrames(120);
    EXPECT_EQ(ContentX(), -200.0f);
    EXPECT_EQ(settled, std::vector<int>{2});
    EXPECT_FALSE(list->isMoving());
}

TEST_F(HorizontalScrollSnapTest, IndexesOutsideTheListAreClamped) {
    // Of four items the last is 3, so 9 becomes 3 and x is -300. No step is run: the forced move
    // jumps and notifies within the call.
    list->ForceGoToScreen(9);
    EXPECT_EQ(ContentX(), -300.0f);
    list->ForceGoToScreen(-4);
    EXPECT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(settled, (std::vector<int>{3, 0}));
}

TEST_F(HorizontalScrollSnapTest, ADragEndsOnTheNearestItemOrTurnsOneOverForAFlick) {
    // Rest positions are 100 apart, so -70 is nearest to item 1 and -160 to item 2, while -20
    // falls back to 0. Dragging by 30 pulls away from the first item, where no earlier one exists,
    // and returns to 0.
    const struct Case {
        float drag;
        int expected;
    } cases[] = {{-20.0f, 0}, {-70.0f, 1}, {-160.0f, 2}, {30.0f, 0}};
    for (const Case& c : cases) {
        // Each case starts from item 0 again, because the drag is relative to where the last one
        // ended.
        list->ForceGoToScreen(0);
        engine::ui::PointerEventData drag;
        list->OnBeginDrag(drag);
        drag.delta = {c.drag, 0.0f};
        list->OnDrag(drag);
        list->OnEndDrag(drag);
        world.StepFrames(120);
        EXPECT_EQ(list->currentPage(), c.expected) << "drag " << c.drag;
        EXPECT_EQ(ContentX(), -100.0f * static_cast<float>(c.expected));
    }
}

}  // namespace
