/*
 * Checks NameTagPlacement::Place through two tables that run with default settings. The first
 * varies the point, the behind flag and the distance, and compares the kind and scale returned.
 * The second keeps the flag and distance fixed and compares the returned viewport point, so
 * clamping is tested apart from the choice of kind.
 */
#include "race/screens/name_tag_placement.h"

#include <gtest/gtest.h>

namespace {

using TagKind = NameTagPlacement::Kind;

struct TagCase {
    const char* what;
    glm::vec2 viewport;
    bool behind;
    float distance;
    TagKind kind;
    float scale;
};

// The expected near scales follow 1 - distance / 20 with a floor of 0.6: 4 units give 1 - 0.2 =
// 0.8, while 10 units would give 0.5 and are raised to 0.6. Distance 20 still counts as near, but
// x must lie strictly between 0.1 and 0.9. The behind flag wins over distance, and both Far and
// Hidden carry scale 1.
TEST(NameTagPlacement, PicksTheTagAndScalesNearTagsByDistance) {
    const TagCase cases[] = {
        {"4 units on screen", {0.5f, 0.5f}, false, 4.0f, TagKind::Near, 0.8f},
        {"10 units: the floor scale", {0.5f, 0.5f}, false, 10.0f, TagKind::Near, 0.6f},
        {"19 units: the floor scale", {0.5f, 0.5f}, false, 19.0f, TagKind::Near, 0.6f},
        {"20 units is still near", {0.5f, 0.5f}, false, 20.0f, TagKind::Near, 0.6f},
        {"the runner itself, at 0", {0.5f, 0.5f}, false, 0.0f, TagKind::Near, 1.0f},
        {"2 units", {0.5f, 0.5f}, false, 2.0f, TagKind::Near, 0.9f},
        {"25 units", {0.5f, 0.5f}, false, 25.0f, TagKind::Far, 1.0f},
        {"just past 20", {0.5f, 0.5f}, false, 20.01f, TagKind::Far, 1.0f},
        {"at the left bound", {0.1f, 0.5f}, false, 4.0f, TagKind::Far, 1.0f},
        {"at the right bound", {0.9f, 0.5f}, false, 4.0f, TagKind::Far, 1.0f},
        {"left of the screen", {-0.4f, 0.5f}, false, 4.0f, TagKind::Far, 1.0f},
        {"right of the screen", {1.7f, 0.5f}, false, 4.0f, TagKind::Far, 1.0f},
        {"just inside the left bound", {0.1001f, 0.5f}, false, 4.0f, TagKind::Near, 0.8f},
        {"y is not tested", {0.5f, 1.4f}, false, 4.0f, TagKind::Near, 0.8f},
        {"behind the local runner", {0.5f, 0.5f}, true, 4.0f, TagKind::Hidden, 1.0f},
        {"behind and far", {0.5f, 0.5f}, true, 40.0f, TagKind::Hidden, 1.0f},
    };
    const NameTagPlacement::Settings settings;
    for (const TagCase& c : cases) {
        const NameTagPlacement::Tag tag = NameTagPlacement::Place(settings, c.viewport, c.behind, c.distance);
        EXPECT_EQ(tag.kind, c.kind) << c.what;
        EXPECT_NEAR(tag.scale, c.scale, 1e-5f) << c.what;
    }
}

TEST(NameTagPlacement, ClampsThePointIntoTheRangeOnBothAxes) {
    const NameTagPlacement::Settings settings;
    const struct {
        glm::vec2 in;
        glm::vec2 out;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        {{-1.0f, 2.0f}, {0.1f, 0.9f}},
        {{3.0f, -0.2f}, {0.9f, 0.1f}},
    };
    for (const auto& c : cases) {
        // 30 units is past the near limit of 20, so these are far tags. Each axis is clamped
        // separately: (-1, 2) becomes (0.1, 0.9).
        const NameTagPlacement::Tag tag = NameTagPlacement::Place(settings, c.in, false, 30.0f);
        EXPECT_FLOAT_EQ(tag.viewport.x, c.out.x);
        EXPECT_FLOAT_EQ(tag.viewport.y, c.out.y);
    }
}

}  // namespace
