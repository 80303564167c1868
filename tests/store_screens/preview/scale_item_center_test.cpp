/*
 * Checks that the icons in a list grow as they come near a centre. The fixture configures the
 * component, a test adds items, and a frame applies the scales. Entries are gathered by the first
 * frame and later by UpdateElements, so an item added in between keeps its scale until that call.
 * The last test checks the static Weight function alone, without a world.
 */
#include "store_screens/preview/scale_item_center.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"

namespace {

using ZK::GUI::ScaleItemCenter;

// A list content with items whose "Icon" child sits at the item's x, a centre at x = 0 and the
// blend from (1, 1, 1) at 10 units or farther to (2, 3, 1) at the centre.
class ScaleItemCenterTest : public ::testing::Test {
protected:
    ScaleItemCenterTest() {
        engine::ui::RegisterUiTypes();
        content = world.CreateGameObject("Content");
        content->AddComponent<engine::ui::RectTransform>();
        engine::GameObject* const owner = world.CreateGameObject("List");
        scale = owner->AddComponent<ScaleItemCenter>();
        scale->SetContent(content->GetComponent<engine::ui::RectTransform>());
        scale->SetNameObject("Icon");
        scale->SetDistanceStartScale(10.0f);
        scale->SetScales({2.0f, 3.0f, 1.0f}, {1.0f, 1.0f, 1.0f});
    }
    // The icon sits at the item's origin, so its distance from the centre is the absolute value of
    // x. Returns null for an item without an icon, which leaves nothing to measure.
    engine::Transform* AddItem(const float x, const bool withIcon = true) {
        engine::GameObject* const item = world.CreateGameObject("Item");
        item->transform().SetParent(&content->transform(), false);
        item->transform().SetLocalPosition({x, 0.0f, 0.0f});
        if (!withIcon) return nullptr;
        engine::GameObject* const icon = world.CreateGameObject("Icon");
        icon->transform().SetParent(&item->transform(), false);
        return &icon->transform();
    }

    engine::World world;
    engine::World::Scope scope{world};
    engine::GameObject* content = nullptr;
    ScaleItemCenter* scale = nullptr;
};

TEST_F(ScaleItemCenterTest, ScalesLinearlyByDistanceFromTheCentre) {
    // At 7.5 the weight is 1 - 7.5 / 10 = 0.25, which gives 1 + 0.25 * (2 - 1) = 1.25 in x and 1 +
    // 0.25 * (3 - 1) = 1.5 in y. The sign of x makes no difference, and beyond 10 the weight stays
    // 0.
    const struct Case {
        float x;
        glm::vec3 expected;
    } cases[] = {
        {0.0f, {2.0f, 3.0f, 1.0f}},   {-5.0f, {1.5f, 2.0f, 1.0f}}, {5.0f, {1.5f, 2.0f, 1.0f}},
        {7.5f, {1.25f, 1.5f, 1.0f}},  {10.0f, {1.0f, 1.0f, 1.0f}}, {-10.0f, {1.0f, 1.0f, 1.0f}},
        {25.0f, {1.0f, 1.0f, 1.0f}},
    };
    std::vector<engine::Transform*> icons;
    for (const Case& c : cases) icons.push_back(AddItem(c.x));
    world.Step();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const glm::vec3 got = icons[i]->localScale();
        EXPECT_NEAR(got.x, cases[i].expected.x, 1e-5f) << "x = " << cases[i].x;
        EXPECT_NEAR(got.y, cases[i].expected.y, 1e-5f) << "x = " << cases[i].x;
        EXPECT_NEAR(got.z, cases[i].expected.z, 1e-5f) << "x = " << cases[i].x;
    }
}

TEST_F(ScaleItemCenterTest, FollowsTheEntriesTakenAtTheLastUpdateElements) {
    engine::Transform* const first = AddItem(0.0f);
    world.Step();
    EXPECT_EQ(first->localScale().x, 2.0f);
    engine::Transform* const added = AddItem(2.0f);
    world.Step();
    EXPECT_EQ(added->localScale().x, 1.0f) << "not an entry yet";
    scale->UpdateElements();
    world.Step();
    // A distance of 2 out of 10 gives weight 0.8, hence 1 + 0.8 * (2 - 1) = 1.8.
    EXPECT_NEAR(added->localScale().x, 1.8f, 1e-5f);
    EXPECT_EQ(scale->objectsToScale().size(), 2u);
}

TEST_F(ScaleItemCenterTest, AnItemWithoutTheNamedDescendantIsSkipped) {
    AddItem(1.0f, false);
    engine::Transform* const icon = AddItem(0.0f);
    world.Step();
    // The second frame shows that the incomplete item is also passed over after the entries have
    // been gathered.
    world.Step();
    EXPECT_EQ(icon->localScale().y, 3.0f);
    // The item without an icon still counts as an entry; only its scaling is skipped.
    EXPECT_EQ(scale->objectsToScale().size(), 2u);
}

TEST(ScaleItemCenterWeight, IsOneAtTheCentreAndZeroAtOrBeyondTheDistance) {
    EXPECT_EQ(ScaleItemCenter::Weight(3.0f, 3.0f, 10.0f), 1.0f);
    EXPECT_EQ(ScaleItemCenter::Weight(13.0f, 3.0f, 10.0f), 0.0f);
    EXPECT_EQ(ScaleItemCenter::Weight(-7.0f, 3.0f, 10.0f), 0.0f);
    // The position -2 is 5 units from the centre at 3, half of the distance 10.
    EXPECT_FLOAT_EQ(ScaleItemCenter::Weight(-2.0f, 3.0f, 10.0f), 0.5f);
    // Position and centre coincide, yet the weight is 0: a distance of zero must not end in 0 / 0.
    EXPECT_EQ(ScaleItemCenter::Weight(0.0f, 0.0f, 0.0f), 0.0f) << "no distance, no growth";
}

}  // namespace
