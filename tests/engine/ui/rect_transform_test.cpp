/*
 * Checks how anchors, pivot, size delta and anchored position determine a rectangle on the screen,
 * and how moves, reparenting, canvas scaling and templates feed back into those values. Most
 * checks set layout values on an element and compare its lower-left and upper-right world corners
 * with hand-worked screen positions. The RectMaths tests share a parent with its pivot at its
 * lower-left corner, so growing it moves only its right and top edges. The last two tests build
 * their own scenes, because they depend on the screen size or on a template file.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/object_api.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform_utility.h"
#include "support/data_folder.h"
#include "ui_scene.h"

namespace {

using engine::ui::RectTransform;

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Corner 0 is the lower left; the conversion drops z. It is the smallest x and y only while the
// element isn't rotated.
glm::vec2 WorldMin(const RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return glm::vec2(corners[0]);
}

// Corner 2 is the upper right, opposite the one WorldMin reads.
glm::vec2 WorldMax(const RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return glm::vec2(corners[2]);
}

// A 200 x 100 parent whose lower-left corner sits at (100, 300) on the screen.
class RectMaths : public ::testing::Test {
protected:
    // The last argument anchors the parent to the lower-left corner of the screen. With the pivot
    // at zero as well, the anchored position is the parent's lower-left corner, its centre is
    // (200, 350) and its upper right is (300, 400). The expected values below build on these
    // points.
    RectMaths() : parent(scene.Element("Parent", scene.root(), glm::vec2(0.0f), glm::vec2(200.0f, 100.0f), glm::vec2(0.0f))) {
        parent.SetPivot(glm::vec2(0.0f));
        parent.SetAnchoredPosition(glm::vec2(100.0f, 300.0f));
    }
    uitest::UiScene scene;
    RectTransform& parent;
};

// The size is the size delta plus the anchors' span of the parent: with a margin, 200 - 20 = 180
// and 100 - 10 = 90. The pivot lies at the anchored position from the anchor. For the offset case
// that is (200, 350) + (10, -5) = (210, 345), and taking off half of 40 x 20 gives (190, 335).
TEST_F(RectMaths, AnchorsPivotAndSizeGiveTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec2 size, worldMin;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {40, 20}, {180, 340}},
        {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, -5}, {40, 20}, {190, 335}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {30, 10}, {5, -5}, {30, 10}, {105, 385}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {30, 10}, {0, 0}, {30, 10}, {270, 300}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {180, 90}, {110, 305}},
        {"stretched across, fixed height at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {200, 30}, {100, 370}},
    };
    for (const Case& c : cases) {
        RectTransform& child = scene.Element(c.name, parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectVec({child.rect().width, child.rect().height}, c.size, c.name);
        // The local rectangle has the pivot as its origin, so its lower-left corner is minus the
        // pivot times the size; pivot (0, 1) with size 30 x 10 gives (0, -10).
        ExpectVec({child.rect().x, child.rect().y}, -c.pivot * c.size, c.name);
        ExpectVec(WorldMin(child), c.worldMin, c.name);
        ExpectVec(WorldMax(child), c.worldMin + c.size, c.name);
        ExpectVec(child.anchoredPosition(), c.anchoredPosition, c.name);
    }
}

TEST_F(RectMaths, ChildrenFollowWhenTheParentChangesSize) {
    // Anchored to the upper right at (300, 400), its centre is 5 in from both edges at (295, 395),
    // so a 10 x 10 box starts at (290, 390).
    RectTransform& corner = scene.Element("Corner", parent, glm::vec2(-5.0f, -5.0f), glm::vec2(10.0f), glm::vec2(1.0f));
    // The anchors span the full width at the bottom edge, so a width delta of 0 means exactly the
    // parent's width. The pivot is at mid-height, which puts half of the 10 below the parent's
    // edge, at 295.
    RectTransform& band = scene.Element("Band", parent);
    band.SetAnchorMin({0.0f, 0.0f});
    band.SetAnchorMax({1.0f, 0.0f});
    band.SetSizeDelta({0.0f, 10.0f});
    ExpectVec(WorldMin(corner), {290.0f, 390.0f}, "before");

    // The upper right moves to (500, 500). Neither child is touched after this, so their new
    // places come from the parent's change alone.
    parent.SetSizeDelta({400.0f, 200.0f});
    ExpectVec(WorldMin(corner), {490.0f, 490.0f}, "the corner stays at the parent's top right");
    ExpectVec(corner.anchoredPosition(), {-5.0f, -5.0f}, "anchored position kept");
    EXPECT_FLOAT_EQ(band.rect().width, 400.0f);
    ExpectVec(WorldMin(band), {100.0f, 295.0f}, "the band stretches with the parent");
}

// Before the change the rectangle starts at (180, 340), with its centre on the anchor at (200,
// 350). Afterwards its lower-left corner is on the anchor instead.
TEST_F(RectMaths, PivotChangeKeepsTheAnchoredPosition) {
    RectTransform& child = scene.Element("Child", parent, glm::vec2(0.0f), glm::vec2(40.0f, 20.0f));
    child.SetPivot({0.0f, 0.0f});
    ExpectVec(child.anchoredPosition(), {0.0f, 0.0f}, "kept");
    ExpectVec(WorldMin(child), {200.0f, 350.0f}, "the rectangle moves so the new pivot sits on the anchor");
}

TEST_F(RectMaths, OutsideMovesBecomeTheAnchoredPosition) {
    RectTransform& child = scene.Element("Child", parent, glm::vec2(10.0f, 0.0f));
    // The move bypasses the anchored position, which must still follow: (10, 0) + (25, -4) = (35,
    // -4).
    child.transform().SetLocalPosition(child.transform().localPosition() + glm::vec3(25.0f, -4.0f, 0.0f));
    ExpectVec(child.anchoredPosition(), {35.0f, -4.0f}, "a Transform move");

    // Other's centre lies on the screen's lower-left corner, the world origin, so a position
    // relative to that centre equals a world position.
    RectTransform& other = scene.Element("Other", scene.root(), glm::vec2(0.0f), glm::vec2(50.0f), glm::vec2(0.0f));
    const glm::vec2 before = WorldMin(child);
    child.transform().SetParent(&other.transform(), true);
    ExpectVec(WorldMin(child), before, "reparenting that keeps the world pose");
    // The child is 100 x 100 with a central pivot, so its pivot is 50 in from its lower-left
    // corner: (185, 296) + 50 = (235, 346).
    const glm::vec2 anchored = before + glm::vec2(50.0f);
    ExpectVec(child.anchoredPosition(), anchored, "taken from the new pose (the pivot relative to Other's centre)");

    child.transform().SetParent(&parent.transform(), false);
    ExpectVec(child.anchoredPosition(), anchored, "reparenting that keeps the local values keeps the anchored position");
    // The parent's corner plus half its size is the anchor at (200, 350). Adding (235, 346) and
    // taking off half the child's size gives (385, 646).
    ExpectVec(WorldMin(child), glm::vec2(100.0f, 300.0f) + glm::vec2(100.0f, 50.0f) + anchored - glm::vec2(50.0f),
              "placed from the anchored position in the new parent");
}

// An inset call sets the anchors, position and size of one axis, so the two calls together fix the
// rectangle. From the top edge at 400, 10 down and 40 high covers 350 to 390.
TEST_F(RectMaths, EdgeInsetsOffsetsAndSizeAlongAnAxis) {
    RectTransform& child = scene.Element("Child", parent);
    child.SetInsetAndSizeFromParentEdge(engine::ui::RectEdge::Left, 20.0f, 30.0f);
    child.SetInsetAndSizeFromParentEdge(engine::ui::RectEdge::Top, 10.0f, 40.0f);
    ExpectVec(child.anchorMin(), {0.0f, 1.0f}, "anchored to the top-left");
    ExpectVec(WorldMin(child), {120.0f, 350.0f}, "left 20 in, top 10 down");
    ExpectVec(WorldMax(child), {150.0f, 390.0f}, "30 wide, 40 high");

    // Both anchors are still at the parent's top left, (100, 400). Offsets of (0, -100) and (200,
    // 0) from there give (100, 300) and (300, 400), the parent's own rectangle.
    child.SetOffsetMin({0.0f, -100.0f});
    child.SetOffsetMax({200.0f, 0.0f});
    ExpectVec(WorldMin(child), {100.0f, 300.0f}, "offsets from the anchors");
    ExpectVec(WorldMax(child), {300.0f, 400.0f}, "offsets from the anchors");

    child.SetSizeWithCurrentAnchors(engine::ui::RectAxis::Horizontal, 60.0f);
    EXPECT_FLOAT_EQ(child.rect().width, 60.0f);
}

TEST_F(RectMaths, ScreenPointsMapIntoRotatedAndScaledElements) {
    RectTransform& child = scene.Element("Child", parent, glm::vec2(0.0f), glm::vec2(40.0f, 20.0f));
    // Scaling by 2 makes the half extents 40 x 20 around (200, 350), so 39 to the right is inside
    // and 41 is outside.
    child.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_TRUE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(child, {200.0f + 39.0f, 350.0f}));
    EXPECT_FALSE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(child, {200.0f + 41.0f, 350.0f}));
    // A quarter turn swaps the extents: the long side now runs up and down, and 39 to the right
    // falls outside.
    child.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(child, {200.0f, 350.0f + 39.0f}));
    EXPECT_FALSE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(child, {200.0f + 39.0f, 350.0f}));
    // This replaces the earlier turn. The rectangle's plane now lies along the viewing direction,
    // so a screen point has no single place on it and the call reports failure.
    child.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    glm::vec2 local;
    EXPECT_FALSE(engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {200.0f, 350.0f}, local))
        << "edge-on to the screen";
    ExpectVec(engine::ui::RectTransformUtility::ScreenCenter(parent), {200.0f, 350.0f}, "centre of the parent");
}

// Match 0 follows the width, 1080 / 720 = 1.5, and match 1 follows the height, 1280 / 1280 = 1. At
// 0.5 the two ratios are blended as a geometric mean: for 1440 x 1280 they are 2 and 1, giving the
// square root of 2.
TEST(CanvasRoot, CoversTheScreenAtTheScalersFactor) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {{720, 1280, 0.0f, 1.0f}, {1080, 1920, 0.0f, 1.5f}, {360, 1280, 0.0f, 0.5f}, {360, 1280, 1.0f, 1.0f},
                          {1440, 1280, 0.5f, std::sqrt(2.0f)}};
    for (const Case& c : cases) {
        uitest::UiScene scene;
        scene.input.input().SetScreenSize(c.width, c.height);
        scene.canvas->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = c.match;
        // The screen size and match are set first; the step lets the canvas take them up before
        // its scale and corners are read.
        scene.world.Step();
        EXPECT_NEAR(scene.canvas->scaleFactor(), c.scale, 1e-5f);
        const RectTransform& root = scene.root();
        // The root is measured in canvas units, so width times scale gives pixels: 720 * 1.5 =
        // 1080.
        EXPECT_NEAR(root.rect().width * c.scale, static_cast<float>(c.width), 1e-2f);
        ExpectVec(WorldMin(root), {0.0f, 0.0f}, "lower-left of the screen");
        ExpectVec(WorldMax(root), {static_cast<float>(c.width), static_cast<float>(c.height)}, "upper-right");
        RectTransform& topLeft = scene.Element("TopLeft", scene.root(), glm::vec2(0.0f), glm::vec2(10.0f), glm::vec2(0.0f, 1.0f));
        topLeft.SetPivot({0.0f, 1.0f});
        ExpectVec(WorldMax(topLeft), {10.0f * c.scale, static_cast<float>(c.height)}, "scaled child at the top-left");
    }
}

TEST(RectTemplates, InstancesArePlacedFromTheirAnchoredPositions) {
    test::DataFolder data;
    // The panel is 620 x 1080 inside the 720 x 1280 root, leaving margins of 50 and 100. The
    // badge's position of 999 contradicts its anchors on purpose of the check: the expected place
    // follows from the anchored position alone.
    data.Write("Prefabs/Panel.json", R"({"name": "Panel", "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200], "pivot": [0.5, 0.5]}}],
        "children": [{"name": "Badge", "position": [999, 999, 0], "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [64, 32],
            "anchoredPosition": [-8, -8]}}]}]})");
    uitest::UiScene scene;
    engine::GameObject* panel = scene.world.resources().LoadTemplate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    // The world isn't stepped after this, so the copy must be in place as soon as the call
    // returns.
    engine::GameObject* copy = engine::Instantiate(*panel, &scene.root().transform());
    const RectTransform* badge = copy->transform().Find("Badge")->gameObject().GetComponent<RectTransform>();
    ASSERT_NE(badge, nullptr);
    ExpectVec(WorldMax(*badge), {720.0f - 50.0f - 8.0f, 1280.0f - 100.0f - 8.0f}, "inside the panel's top-right");
    // The badge's pivot is its upper-right corner, so the Transform's position equals the corner
    // checked above: (662, 1172).
    ExpectVec(glm::vec2(badge->transform().position()), {720.0f - 58.0f, 1280.0f - 108.0f},
              "the Transform already holds the pivot's place");
}

}  // namespace
