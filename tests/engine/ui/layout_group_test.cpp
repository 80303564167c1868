/*
 * Checks row, column and grid layout groups by comparing the children's boxes, measured from the
 * panel's top-left corner, with numbers worked out by hand. The fixture builds a panel with
 * children in a headless UI scene; a test adds a group to the panel, sets its options, runs a
 * layout and reads the boxes back through world corners. One test leaves the layout to the world's
 * step instead of forcing it, which covers the changes that trigger a rebuild. Children are laid
 * out in the order they were created, so an index in a test is also a place in the row, column or
 * grid.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "ui_scene.h"

namespace {

using engine::ui::RectTransform;

// A child's box relative to its parent's top-left corner, y growing downwards.
struct Box {
    float left, top, width, height;
};

// Reads corner 0 as the lower left, 1 as the upper left and 2 as the upper right. World y grows
// upwards, so the top is the parent's y minus the child's. The result is in world units, which
// equal layout units here because the canvas scale is 1 on the 720 x 1280 screen. It describes the
// box only while neither element is rotated.
Box BoxIn(const RectTransform& parent, const RectTransform& child) {
    std::array<glm::vec3, 4> outer;
    std::array<glm::vec3, 4> inner;
    parent.GetWorldCorners(outer);
    child.GetWorldCorners(inner);
    return {inner[1].x - outer[1].x, outer[1].y - inner[1].y, inner[2].x - inner[1].x, inner[1].y - inner[0].y};
}

// The tolerance absorbs float rounding and thirds written to four decimals, such as 23.3333.
void ExpectBox(const Box& actual, const Box& expected, const std::string& what) {
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << what << " left";
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << what << " top";
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what << " width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what << " height";
}

// A 300 x 100 panel holding three 50 x 20 children.
class Layouts : public ::testing::Test {
protected:
    // The scene member is declared before the panel reference and so is built first; the panel
    // then refers to an element inside that scene.
    Layouts() : panel(scene.Element("Panel", glm::vec2(0.0f), glm::vec2(300.0f, 100.0f))) {
        // Each child starts centred on the panel, at (125, 40) in box terms, so an expected box
        // elsewhere proves that the group moved it.
        for (int i = 0; i < 3; ++i) children.push_back(&scene.Element("Child" + std::to_string(i), panel, glm::vec2(0.0f), {50.0f, 20.0f}));
    }
    template <class Group>
    Group& AddGroup() {
        return *panel.gameObject().AddComponent<Group>();
    }
    // Lays out at once, without a world step. Options set on a group show in the boxes only after
    // this call or a step.
    void Rebuild() { engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel); }
    Box ChildBox(int i) const { return BoxIn(panel, *children[static_cast<std::size_t>(i)]); }

    uitest::UiScene scene;
    RectTransform& panel;
    std::vector<RectTransform*> children;
};

// Free space is 280 - 170 = 110 across and 80 - 20 = 60 down. Centring adds half of it to the
// padding, 5 + 55 = 60 and 5 + 30 = 35; the lower right adds all of it, giving 115 and 65.
// Expanded slots are 86.6667 wide, so the first child sits at 5 + (86.6667 - 50) / 2 = 23.3333 and
// the next one 96.6667 further on.
TEST_F(Layouts, HorizontalRowKeepsChildSizesAndAligns) {
    struct Case {
        const char* name;
        engine::ui::TextAnchor alignment;
        bool forceExpand;
        std::array<float, 3> lefts;
        float top;
    };
    // Padding 5 left / 15 right, 5 top / 15 bottom, spacing 10: the row is 170 wide of 280 inner.
    const Case cases[] = {
        {"upper left", engine::ui::TextAnchor::UpperLeft, false, {5, 65, 125}, 5},
        {"middle centre", engine::ui::TextAnchor::MiddleCenter, false, {60, 120, 180}, 35},
        {"lower right", engine::ui::TextAnchor::LowerRight, false, {115, 175, 235}, 65},
        // Expanded slots of (280 - 20) / 3 each; children centred in their slots by the alignment.
        {"expanded, upper centre", engine::ui::TextAnchor::UpperCenter, true,
         {23.3333f, 120, 216.6667f}, 5},
    };
    auto& group = AddGroup<engine::ui::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. Opposite sides differ, so a mix-up between them would
    // shift the expected boxes.
    group.padding = {5, 15, 5, 15};
    group.spacing = 10.0f;
    // One group serves all cases, so each pass sets every option that varies before it rebuilds.
    for (const Case& c : cases) {
        group.childAlignment = c.alignment;
        group.childForceExpandWidth = c.forceExpand;
        group.childForceExpandHeight = false;
        Rebuild();
        for (int i = 0; i < 3; ++i) {
            ExpectBox(ChildBox(i), {c.lefts[static_cast<std::size_t>(i)], c.top, 50.0f, 20.0f}, std::string(c.name) + " #" + std::to_string(i));
        }
    }
}

// With both sizes controlled, widths come from the layout elements and not from the children's own
// 50 x 20. Expanding the height stretches every child to the panel's 100, whatever height it
// prefers.
TEST_F(Layouts, HorizontalRowControlsSizesFromLayoutElements) {
    auto& group = AddGroup<engine::ui::HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = true;
    auto* fixed = children[0]->gameObject().AddComponent<engine::ui::LayoutElement>();
    fixed->SetPreferredWidth(40.0f);
    auto* flexible = children[1]->gameObject().AddComponent<engine::ui::LayoutElement>();
    flexible->SetPreferredWidth(20.0f);
    flexible->SetFlexibleWidth(1.0f);
    auto* heavy = children[2]->gameObject().AddComponent<engine::ui::LayoutElement>();
    heavy->SetPreferredWidth(20.0f);
    heavy->SetFlexibleWidth(3.0f);
    heavy->SetPreferredHeight(30.0f);
    Rebuild();
    // 300 - 80 preferred leaves 220, shared 1 : 3.
    ExpectBox(ChildBox(0), {0, 0, 40, 100}, "fixed");
    // A quarter of 220 is 55, added to the preferred 20; the box starts where the fixed 40 ends.
    ExpectBox(ChildBox(1), {40, 0, 75, 100}, "flexible");
    // Three quarters of 220 is 165, so the width is 185 and the row ends exactly at 115 + 185 =
    // 300.
    ExpectBox(ChildBox(2), {115, 0, 185, 100}, "three times as flexible");

    // Now the panel is narrower than the preferred 80. With minimums of 0, each width becomes 60 /
    // 80 of its preference, 30 and 15, and the flexible shares play no part.
    panel.SetSizeDelta({60.0f, 100.0f});
    Rebuild();
    ExpectBox(ChildBox(0), {0, 0, 30, 100}, "below the preferred total every size moves toward its minimum alike");
    ExpectBox(ChildBox(1), {30, 0, 15, 100}, "three quarters of the way from 0 to 20");
    // The group's own preference doesn't depend on the panel's width: widths add up to 40 + 20 +
    // 20, while the height is the largest one, 30.
    EXPECT_FLOAT_EQ(group.preferredWidth(), 80.0f);
    EXPECT_FLOAT_EQ(group.preferredHeight(), 30.0f);
}

// Tops follow from heights and spacing: 20 + 4 = 24, then 24 + 30 + 4 = 58. Only the width is
// controlled, so it fills the 300 while each child keeps its own height.
TEST_F(Layouts, VerticalColumnStacksFromTheTop) {
    auto& group = AddGroup<engine::ui::VerticalLayoutGroup>();
    group.spacing = 4.0f;
    group.childForceExpandHeight = false;
    group.childControlWidth = true;
    children[1]->SetSizeDelta({50.0f, 30.0f});
    Rebuild();
    ExpectBox(ChildBox(0), {0, 0, 300, 20}, "first");
    ExpectBox(ChildBox(1), {0, 24, 300, 30}, "second keeps its height");
    ExpectBox(ChildBox(2), {0, 58, 300, 20}, "third");
}

TEST_F(Layouts, InactiveAndIgnoredChildrenAreLeftOut) {
    auto& group = AddGroup<engine::ui::HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    children[0]->gameObject().SetActive(false);
    auto* ignored = children[1]->gameObject().AddComponent<engine::ui::LayoutElement>();
    ignored->SetIgnoreLayout(true);
    // Taken before the layout runs, because the ignored child is expected to stay at its starting
    // place and not at a slot in the row.
    const Box before = ChildBox(1);
    Rebuild();
    ExpectBox(ChildBox(2), {0, 0, 50, 20}, "the only child laid out");
    ExpectBox(ChildBox(1), before, "an ignored child stays where it was");
    ASSERT_EQ(group.rectChildren().size(), 1u);

    // A second layout element on the same object that doesn't ask to be ignored outweighs the
    // first, which still does. The row then counts children 1 and 2; child 0 is still inactive.
    auto* counting = children[1]->gameObject().AddComponent<engine::ui::LayoutElement>();
    counting->SetIgnoreLayout(false);
    Rebuild();
    EXPECT_EQ(group.rectChildren().size(), 2u) << "left out only when every ignorer on it asks";
}

TEST_F(Layouts, GridFillsCellsFromItsStartCorner) {
    for (int i = 3; i < 5; ++i) children.push_back(&scene.Element("Child" + std::to_string(i), panel));
    panel.SetSizeDelta({300.0f, 200.0f});
    struct Case {
        const char* name;
        engine::ui::GridCorner corner;
        engine::ui::GridAxis axis;
        engine::ui::GridConstraint constraint;
        // Left and top of the five children, in child order.
        std::array<std::array<float, 2>, 5> topLefts;
    };
    // Cells 60 x 30, spacing 10 x 5.
    const Case cases[] = {
        {"two columns from the upper left", engine::ui::GridCorner::UpperLeft, engine::ui::GridAxis::Horizontal,
         engine::ui::GridConstraint::FixedColumnCount, {{{0, 0}, {70, 0}, {0, 35}, {70, 35}, {0, 70}}}},
        {"two columns from the upper right", engine::ui::GridCorner::UpperRight, engine::ui::GridAxis::Horizontal,
         engine::ui::GridConstraint::FixedColumnCount, {{{70, 0}, {0, 0}, {70, 35}, {0, 35}, {70, 70}}}},
        {"two rows, columns first", engine::ui::GridCorner::UpperLeft, engine::ui::GridAxis::Vertical,
         engine::ui::GridConstraint::FixedRowCount, {{{0, 0}, {0, 35}, {70, 0}, {70, 35}, {140, 0}}}},
        {"as many columns as fit (4)", engine::ui::GridCorner::LowerLeft, engine::ui::GridAxis::Horizontal,
         engine::ui::GridConstraint::Flexible, {{{0, 35}, {70, 35}, {140, 35}, {210, 35}, {0, 0}}}},
    };
    // Steps between cells are 70 across and 35 down. From the upper right the first cell is at 70,
    // not 240, because the corner is that of the used 130-wide block, which itself stays at the
    // panel's left. The flexible case fits four columns, since 4 * 60 + 3 * 10 = 270 and a fifth
    // would need 340; starting at the lower left puts the fifth child in the row above.
    auto& grid = AddGroup<engine::ui::GridLayoutGroup>();
    grid.cellSize = {60.0f, 30.0f};
    grid.spacing = {10.0f, 5.0f};
    // Used as a column count or a row count depending on the constraint; the flexible case gets
    // four columns in spite of it.
    grid.constraintCount = 2;
    for (const Case& c : cases) {
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        Rebuild();
        for (int i = 0; i < 5; ++i) {
            const auto& expected = c.topLefts[static_cast<std::size_t>(i)];
            ExpectBox(ChildBox(i), {expected[0], expected[1], 60, 30}, std::string(c.name) + " #" + std::to_string(i));
        }
    }
    // The loop leaves the grid flexible and starting at the lower left, so all of those options
    // are set again. Five children in two columns make three rows: 2 * 60 + 10 = 130 wide and 3 *
    // 30 + 2 * 5 = 100 high, which puts the first cell at (85, 50).
    grid.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    grid.constraint = engine::ui::GridConstraint::FixedColumnCount;
    grid.startCorner = engine::ui::GridCorner::UpperLeft;
    grid.startAxis = engine::ui::GridAxis::Horizontal;
    Rebuild();
    ExpectBox(ChildBox(0), {(300 - 130) / 2.0f, (200 - 100) / 2.0f, 60, 30}, "the used block centred");
    EXPECT_FLOAT_EQ(grid.minHeight(), 100.0f);
}

// No layout is forced here; each step must notice what changed since the last one. The group
// doesn't watch a child's position, so a moved child stays put until some other change, or an
// explicit mark, lays the whole row out again.
TEST_F(Layouts, RebuildsByItselfWhenItsInputsChange) {
    auto& group = AddGroup<engine::ui::HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    scene.world.Step();
    ExpectBox(ChildBox(2), {100, 0, 50, 20}, "laid out at the end of the first frame");

    children[2]->transform().SetLocalPosition(children[2]->transform().localPosition() + glm::vec3(7.0f, 0.0f, 0.0f));
    scene.world.Step();
    ExpectBox(ChildBox(2), {107, 0, 50, 20}, "a hand move holds while nothing changes");

    children[0]->SetSizeDelta({80.0f, 20.0f});
    scene.world.Step();
    ExpectBox(ChildBox(1), {80, 0, 50, 20}, "a child's size change re-lays the row");
    ExpectBox(ChildBox(2), {130, 0, 50, 20}, "and undoes the hand move");

    RectTransform& added = scene.Element("Added", panel, glm::vec2(0.0f), {10.0f, 10.0f});
    group.spacing = 1.0f;
    scene.world.Step();
    ExpectBox(BoxIn(panel, added), {80 + 1 + 50 + 1 + 50 + 1, 0, 10, 10}, "a new child and a new spacing");

    // The first child is 80 wide and the spacing is 1, so child 2 closes up to 81.
    children[1]->gameObject().SetActive(false);
    scene.world.Step();
    ExpectBox(ChildBox(2), {81, 0, 50, 20}, "a deactivated child leaves its slot");

    children[2]->transform().SetLocalPosition(children[2]->transform().localPosition() + glm::vec3(0.0f, 9.0f, 0.0f));
    // The child is passed, not the panel, so the request has to reach the group above it. Without
    // the mark the move up by 9 would stay, just as the earlier hand move did.
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*children[2]);
    scene.world.Step();
    ExpectBox(ChildBox(2), {81, 0, 50, 20}, "marked for a rebuild from a child");
}

// The inner row must report its height before the column can share out its own, and must receive
// its width of 300 before it splits that into two halves of 150. Splitting the row's starting
// width of 50 would give 25 each.
TEST_F(Layouts, NestedGroupsSizeTheirInnerGroupsFirst) {
    auto& column = AddGroup<engine::ui::VerticalLayoutGroup>();
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandHeight = true;
    auto& row = *children[0]->gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.childControlWidth = true;
    row.childForceExpandWidth = true;
    RectTransform& left = scene.Element("Left", *children[0], glm::vec2(0.0f), {100.0f, 20.0f});
    RectTransform& right = scene.Element("Right", *children[0], glm::vec2(0.0f), {100.0f, 20.0f});
    Rebuild();
    // The row asks for 20 (its children's height) and shares the 80 left with the other two.
    ExpectBox(BoxIn(panel, *children[0]), {0, 0, 300, 20 + 80.0f / 3.0f}, "the row's share of the column");
    ExpectBox(BoxIn(panel, *children[1]), {0, 20 + 80.0f / 3.0f, 300, 80.0f / 3.0f}, "the next child below it");
    // Measured from the panel, which works because the row's top-left corner coincides with the
    // panel's. The row doesn't control heights, so both children stay 20 high inside a row of
    // about 46.67.
    ExpectBox(BoxIn(panel, left), {0, 0, 150, 20}, "its children split its new width");
    ExpectBox(BoxIn(panel, right), {150, 0, 150, 20}, "its children split its new width");
}

}  // namespace
