/*
 * Steps a world once for each anchor layout and checks the size and offset that the component
 * gives to the box collider beside a UI rectangle. The component works through two references set
 * by the test, one to the rectangle it reads and one to the box it writes.
 */
#include "services/crosspromotion/collider_auto_resize_ui.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "services/register_types.h"
#include "support/component_fields.h"

namespace {

// Anchors are fractions of the parent. The size on an axis is the parent's size times the anchor
// span, plus sizeDelta: on a parent 100 high, a span of 1 with -60 gives 40.
struct ResizeCase {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 sizeDelta;  // with the parent 200 x 100
    glm::vec2 size;
    glm::vec2 offset;
};

TEST(ColliderAutoResizeUI, FitsTheBoxToTheRectangleAndKeepsItOnTheStretchedSide) {
    engine::RegisterEngineTypes();
    RegisterServicesTypes();
    // The offset moves the box by half its size towards the edge it is anchored to: 100 wide on
    // the left gives -50, 10 high at the top gives 5. Bands between the edges, full stretch and a
    // point keep 0.
    const ResizeCase cases[] = {
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {100.0f, -60.0f}, {100.0f, 40.0f}, {-50.0f, 0.0f}},  // left, full height
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 0.0f}, {30.0f, 100.0f}, {15.0f, 0.0f}},      // right, full height
        {{0.3f, 0.0f}, {0.6f, 1.0f}, {0.0f, 0.0f}, {60.0f, 100.0f}, {0.0f, 0.0f}},        // middle, full height
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 20.0f}, {200.0f, 20.0f}, {0.0f, -10.0f}},     // bottom, full width
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 10.0f}, {160.0f, 10.0f}, {0.0f, 5.0f}},     // top, full width
        {{0.0f, 0.2f}, {1.0f, 0.4f}, {0.0f, 0.0f}, {200.0f, 20.0f}, {0.0f, 0.0f}},        // a band across
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}, {0.0f, 0.0f}},       // all of it: centred
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {80.0f, 30.0f}, {80.0f, 30.0f}, {0.0f, 0.0f}},       // a point
    };
    engine::World world;
    const engine::World::Scope scope(world);
    engine::GameObject* const parent = world.CreateGameObject("Parent");
    parent->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchorMin.x << "," << c.anchorMin.y << " - " << c.anchorMax.x << "," << c.anchorMax.y);
        engine::GameObject* const element = world.CreateGameObject("Element");
        element->transform().SetParent(&parent->transform(), false);
        auto* const rect = element->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetSizeDelta(c.sizeDelta);
        auto* const box = element->AddComponent<engine::BoxCollider2D>();
        auto* const resize = element->AddComponent<CrossPromotion::ColliderAutoResizeUI>();
        // Both references have to be set before the step, which is when the component does its
        // work.
        test::SetField(*resize, "m_rectTransform", engine::Ref<engine::ui::RectTransform>(rect));
        test::SetField(*resize, "m_collider", engine::Ref<engine::BoxCollider2D>(box));
        // No time needs to pass; one frame is enough for the fit.
        world.Step(0.0);
        EXPECT_NEAR(box->size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(box->size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(box->offset().x, c.offset.x, 1e-3f);
        EXPECT_NEAR(box->offset().y, c.offset.y, 1e-3f);
        world.DestroyImmediate(element);
    }
}

}  // namespace
