/*
 * Builds small worlds of canvases, images, texts, text meshes and sprites, turns them into a
 * UiDrawList and checks the vertices, indices and batches that result. The fixture places elements
 * by their screen position, steps the world and then builds the list, so the expected numbers can
 * be worked out by hand in pixels. Draw order is read from quad colours, since quads are stored in
 * the order they draw, and batch breaks show where texture, clip or grey share changes. Radial
 * fills don't come out as plain quads, so they are measured by the area and centre of their
 * triangles instead. The texture tests go through the same RenderAssetIds that the list was built
 * with, which makes ids comparable with paths and keys.
 */
#include "engine/rendering/ui_draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::UiBatch;

// Every glyph half as wide as the size and as high, sitting on the baseline; spaces are empty.
class FixedGlyphs : public engine::GlyphSource {
public:
    // The same member is refilled and returned each time, so a result holds only until the next
    // Find. At size 10 a letter is 5 x 10 and advances by 5; a space has no size but still
    // advances by 5, which is what makes "AB CD" 25 wide.
    const engine::Glyph* Find(char32_t character, int pixelSize) override {
        const float p = static_cast<float>(pixelSize);
        m_glyph = {character == U' ' ? glm::vec2(0.0f) : glm::vec2(p * 0.5f, p), {0.0f, p}, p * 0.5f, {0.0f, 0.0f, 1.0f, 1.0f}};
        return &m_glyph;
    }
    float Ascent(int pixelSize) override { return static_cast<float>(pixelSize); }
    float LineHeight(int pixelSize) override { return static_cast<float>(pixelSize) * 1.2f; }
    glm::vec2 SolidUv() const override { return glm::vec2(0.0f); }

private:
    engine::Glyph m_glyph;
};

// An overlay canvas on the idle 720 x 1280 screen, scale 1: world units are screen pixels.
class UiDrawListTest : public ::testing::Test {
protected:
    // A canvas is not entered in m_lowerLeft, so Element takes its lower left as (0, 0), which is
    // right for an overlay canvas that fills the screen.
    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->AddComponent<engine::ui::RectTransform>();
        object->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
        return *object;
    }
    // An element centred at `center` (from the screen's lower left) of `size`.
    engine::GameObject& Element(engine::GameObject& parent, glm::vec2 center, glm::vec2 size) {
        engine::GameObject* object = world.CreateGameObject("Element");
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetSizeDelta(size);
        // Anchored positions are relative to the parent, while tests give screen positions, so the
        // parent's lower left is looked up and subtracted. A child at (110, 110) in a 50 x 50
        // parent centred at (100, 100) gets (110, 110) - (75, 75) = (35, 35). A parent that is
        // neither a canvas nor made here would be taken to start at (0, 0), and its children would
        // land in the wrong place.
        const auto found = m_lowerLeft.find(&parent);
        const glm::vec2 parentLowerLeft = found == m_lowerLeft.end() ? glm::vec2(0.0f) : found->second;
        m_lowerLeft[object] = center - size * 0.5f;
        // The pivot is the centre; anchored at the parent's lower left.
        rect->SetAnchoredPosition(center - parentLowerLeft);
        return *object;
    }
    engine::ui::Image& ImageAt(engine::GameObject& parent, glm::vec2 center, glm::vec2 size, engine::Color color) {
        auto* image = Element(parent, center, size).AddComponent<engine::ui::Image>();
        image->color = color;
        return *image;
    }
    engine::ui::Text& TextAt(engine::GameObject& parent, glm::vec2 center, glm::vec2 size, const std::string& text) {
        auto* label = Element(parent, center, size).AddComponent<engine::ui::Text>();
        label->text = text;
        label->fontSize = 10;
        return *label;
    }
    // Can be called again after a test changes its objects: the world is stepped once more and the
    // list then holds just the new result, not both.
    void Build() {
        world.Step();
        list.Build(world, &glyphs);
    }
    // The lower-left corner of quad n.
    glm::vec2 Corner(std::size_t quad) const { return glm::vec2(list.vertices()[quad * 4].position); }
    float Alpha(std::size_t quad) const { return list.vertices()[quad * 4].color.a; }
    // Holds only while everything drawn is made of four-vertex quads; the radial fill tests look
    // at the triangles instead.
    std::size_t quads() const { return list.vertices().size() / 4; }

    std::unordered_map<const engine::GameObject*, glm::vec2> m_lowerLeft;
    engine::World world;
    FixedGlyphs glyphs;
    // Declared before the list because the list is constructed from it. Tests then ask the same
    // object for the id of a path or key and compare that with the ids in the batches.
    engine::RenderAssetIds ids;
    engine::UiDrawList list{ids};
};

TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    engine::GameObject& top = MakeCanvas("Top", 2);
    engine::GameObject& bottom = MakeCanvas("Bottom", 1);
    engine::ui::Image& parent = ImageAt(top, {100, 100}, {50, 50}, {1, 0, 0, 1});
    ImageAt(parent.gameObject(), {110, 110}, {10, 10}, {0, 1, 0, 1});
    // Bottom is created after Top but has the lower sorting order, so its blue image has to come
    // out first; order of creation would give red first.
    ImageAt(bottom, {300, 300}, {20, 20}, {0, 0, 1, 1});
    Build();
    ASSERT_EQ(quads(), 3u);
    // Four vertices make a quad, so 0, 4 and 8 are the first vertices of the three quads: blue
    // from Bottom, then the red parent, then its green child.
    EXPECT_EQ(list.vertices()[0].color.b, 1.0f);
    EXPECT_EQ(list.vertices()[4].color.r, 1.0f);
    EXPECT_EQ(list.vertices()[8].color.g, 1.0f);
    EXPECT_NEAR(Corner(0).x, 290.0f, 1e-3f);
    EXPECT_NEAR(Corner(0).y, 290.0f, 1e-3f);
    EXPECT_NEAR(Corner(2).x, 105.0f, 1e-3f);
    // One plain-colour batch, unclipped, in screen space.
    ASSERT_EQ(list.batches().size(), 1u);
    // Three quads of two triangles each: 3 * 6 = 18 indices.
    EXPECT_EQ(list.batches()[0].indexCount, 18);
    EXPECT_FALSE(list.batches()[0].worldSpace);
}

TEST_F(UiDrawListTest, CanvasGroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    engine::ui::Image& outer = ImageAt(canvas, {100, 100}, {80, 80}, {1, 1, 1, 0.8f});
    outer.gameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    engine::ui::Image& inner = ImageAt(outer.gameObject(), {100, 100}, {40, 40}, {1, 1, 1, 1});
    inner.gameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    engine::ui::Image& lone = ImageAt(outer.gameObject(), {100, 100}, {20, 20}, {1, 1, 1, 1});
    auto* ignoring = lone.gameObject().AddComponent<engine::ui::CanvasGroup>();
    ignoring->alpha = 0.9f;
    // This group starts afresh: without the flag the image would come out at 0.5 * 0.9 = 0.45.
    ignoring->ignoreParentGroups = true;
    engine::ui::Image& hidden = ImageAt(canvas, {10, 10}, {5, 5}, {1, 1, 1, 1});
    hidden.gameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    Build();
    // Four images but three quads, because the one whose group alpha is 0 is left out altogether.
    ASSERT_EQ(quads(), 3u);
    // The colour's own alpha multiplies with the groups above it: 0.8 * 0.5 = 0.4 for the outer
    // image, and 1 * 0.5 * 0.5 = 0.25 for the inner one.
    EXPECT_FLOAT_EQ(Alpha(0), 0.4f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.25f);
    EXPECT_FLOAT_EQ(Alpha(2), 0.9f);
}

TEST_F(UiDrawListTest, MasksClipTheirChildrenToTheirRectangleAndNestedMasksIntersect) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    engine::ui::Image& outer = ImageAt(canvas, {100, 100}, {100, 100}, {1, 0, 0, 1});
    outer.gameObject().AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
    engine::ui::Image& inner = ImageAt(outer.gameObject(), {140, 140}, {60, 60}, {0, 1, 0, 1});
    inner.gameObject().AddComponent<engine::ui::Mask>();
    ImageAt(inner.gameObject(), {150, 150}, {10, 10}, {0, 0, 1, 1});
    ImageAt(canvas, {400, 400}, {10, 10}, {1, 1, 1, 1});
    Build();
    // The outer mask's own graphic is hidden.
    ASSERT_EQ(quads(), 3u);
    // A mask clips its children but not its own graphic, so the green image carries just the outer
    // clip, the blue one both, and the white one outside the masks none. Each change of clip
    // starts a new batch, although all three are plain colours.
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_TRUE(list.batches()[0].clipped);
    EXPECT_EQ(list.batches()[0].clip, (engine::Rect{50, 50, 100, 100}));
    EXPECT_TRUE(list.batches()[1].clipped);
    // The inner mask spans 110..170 and the outer one 50..150 on both axes; they share 110..150,
    // which is a 40 x 40 rectangle at (110, 110).
    EXPECT_EQ(list.batches()[1].clip, (engine::Rect{110, 110, 40, 40}));
    EXPECT_FALSE(list.batches()[2].clipped);
}

TEST_F(UiDrawListTest, TextWrapsAtSpacesAlignsInItsRectangleAndDropsRichTextTags) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    // A 20 x 40 rectangle from (100, 100): "AB" fits (10 wide), "AB CD" does not.
    engine::ui::Text& wrapped = TextAt(canvas, {110, 120}, {20, 40}, "AB CD");
    wrapped.alignment = engine::ui::TextAnchor::UpperLeft;
    Build();
    // Four letters give four quads; the space adds none.
    ASSERT_EQ(quads(), 4u);
    EXPECT_EQ(list.batches()[0].texture, UiBatch::kGlyphAtlas);
    // First line: its glyph tops at the rectangle's top (140), baseline one ascent below.
    EXPECT_NEAR(Corner(0).x, 100.0f, 1e-3f);
    EXPECT_NEAR(Corner(0).y, 130.0f, 1e-3f);
    EXPECT_NEAR(Corner(1).x, 105.0f, 1e-3f);
    // Second line starts at the left again, one line height (12) lower.
    EXPECT_NEAR(Corner(2).x, 100.0f, 1e-3f);
    EXPECT_NEAR(Corner(2).y, 118.0f, 1e-3f);

    // Only the A may remain as a quad. In the lower right it starts at 120 - 5 = 115, and its
    // baseline is one ascent below the top of the line at 112, so at 102.
    wrapped.text = "<b>A</b>";
    wrapped.alignment = engine::ui::TextAnchor::LowerRight;
    Build();
    ASSERT_EQ(quads(), 1u);
    EXPECT_NEAR(Corner(0).x, 115.0f, 1e-3f);
    EXPECT_NEAR(Corner(0).y, 102.0f, 1e-3f);  // the 12-high line sits on the bottom edge
}

TEST_F(UiDrawListTest, AHorizontallyFilledImageCoversItsFillAmountOfTheRectangleAndTexture) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    engine::ui::Image& bar = ImageAt(canvas, {150, 100}, {100, 20}, {1, 1, 1, 1});
    bar.type = engine::ui::ImageType::Filled;
    bar.fillMethod = engine::ui::FillMethod::Horizontal;
    bar.SetFillAmount(0.25f);
    bar.sprite = "UI/Bar";
    Build();
    ASSERT_EQ(quads(), 1u);
    // Vertex 1 is the lower right corner of the quad, so the difference is its width: 0.25 * 100 =
    // 25. The texture coordinate stops at 0.25 as well, so the sprite is cut off rather than
    // squeezed.
    EXPECT_NEAR(list.vertices()[1].position.x - list.vertices()[0].position.x, 25.0f, 1e-3f);
    EXPECT_NEAR(list.vertices()[1].uv.x, 0.25f, 1e-5f);
    EXPECT_EQ(ids.TexturePath(list.batches()[0].texture), "UI/Bar");
}

TEST_F(UiDrawListTest, WithoutAGlyphSourceTextsAreSkippedAndImagesStillDraw) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    TextAt(canvas, {100, 100}, {100, 40}, "Hello");
    ImageAt(canvas, {100, 100}, {10, 10}, {1, 1, 1, 1});
    // The steps of Build are written out here because Build passes the fixture's glyph source, and
    // this case needs none.
    world.Step();
    list.Build(world, nullptr);
    EXPECT_EQ(quads(), 1u);
}

}  // namespace

namespace {

TEST_F(UiDrawListTest, PlainImagesAndTextsShareTheGlyphAtlasBatchWhileTexturedImagesBreakIt) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    ImageAt(canvas, {100, 100}, {50, 50}, {1, 1, 1, 1});
    TextAt(canvas, {100, 100}, {50, 50}, "Hi");
    ImageAt(canvas, {200, 100}, {50, 50}, {1, 1, 1, 1});
    ImageAt(canvas, {300, 100}, {50, 50}, {1, 1, 1, 1}).sprite = "UI/Icon";
    Build();
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture, UiBatch::kGlyphAtlas);
    // The first image, the two letters of "Hi" and the second image make four quads. The text
    // between the two images does not split them, because plain colours are drawn with the glyph
    // atlas too.
    EXPECT_EQ(list.batches()[0].indexCount, 4 * 6);
    EXPECT_EQ(ids.TexturePath(list.batches()[1].texture), "UI/Icon");
}

TEST_F(UiDrawListTest, AGraphicWithItsOwnGreyMaterialDrawsInABatchOfItsGreyShare) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    ImageAt(canvas, {100, 100}, {50, 50}, {1, 0, 0, 1});
    engine::ui::Image& grey = ImageAt(canvas, {200, 100}, {50, 50}, {1, 0, 0, 1});
    ImageAt(canvas, {300, 100}, {50, 50}, {1, 0, 0, 1});
    // All three images are otherwise alike and would share one batch, so the split into three can
    // come only from the grey amount of this material.
    grey.materialInstance = std::make_shared<engine::Material>();
    grey.materialInstance->SetFloat("_GrayscaleAmount", 0.75f);
    Build();
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_FLOAT_EQ(list.batches()[0].grayscale, 0.0f);
    EXPECT_FLOAT_EQ(list.batches()[1].grayscale, 0.75f);
    EXPECT_EQ(list.batches()[1].indexCount, 6);
    EXPECT_FLOAT_EQ(list.batches()[2].grayscale, 0.0f) << "the next graphic draws in colour again";
    // The material is changed in place, with no call on the image, so the amount has to be read
    // again at each build. 3.0 is held to 1.0.
    grey.materialInstance->SetFloat("_GrayscaleAmount", 3.0f);
    Build();
    EXPECT_FLOAT_EQ(list.batches()[1].grayscale, 1.0f) << "held at full grey";
}


// The area a list's triangles cover, in units of the 100 x 100 image at (0, 0)..(100, 100),
// and the centre of that area.
struct Coverage {
    float area = 0.0f;
    glm::vec2 centroid{0.0f};
};

// Sums the triangles' areas and their centres weighted by area, then divides once at the end. Both
// values are needed: two sectors of the same size on opposite sides have equal areas and differ
// only in their centre.
Coverage CoverageOf(const engine::UiDrawList& list) {
    Coverage coverage;
    const auto vertices = list.vertices();
    const auto indices = list.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = glm::vec2(vertices[indices[i]].position) / 100.0f;
        const glm::vec2 b = glm::vec2(vertices[indices[i + 1]].position) / 100.0f;
        const glm::vec2 c = glm::vec2(vertices[indices[i + 2]].position) / 100.0f;
        // Half the cross product of two edges. The absolute value makes the winding of a triangle
        // irrelevant, and triangles that overlapped would count twice and push the area above the
        // expected one.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        coverage.centroid += area * (a + b + c) / 3.0f;
        coverage.area += area;
    }
    // A list without triangles keeps a zero centre instead of dividing by zero.
    if (coverage.area > 0.0f) coverage.centroid /= coverage.area;
    return coverage;
}

TEST_F(UiDrawListTest, RadialFillsCoverTheSectorTheirOriginDirectionAndAmountGive) {
    using engine::ui::FillMethod;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float fill;
        float area;
        glm::vec2 centroid;
    };
    // The expected values follow from geometry. A quarter turn about the centre from straight down
    // covers one 0.5 x 0.5 quarter, so area 0.25 with its centre 0.25 from two edges. Half of a
    // corner's quarter turn ends on the diagonal, leaving a triangle such as (0, 0), (0, 1), (1,
    // 1), whose centre is (1/3, 2/3). At a fill of 1 the whole square is covered, whatever the
    // origin.
    const Case cases[] = {
        // A quarter turn from the bottom: clockwise sweeps the lower left, anticlockwise the lower right.
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
        // Half a turn from the top, clockwise: the right half.
        {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
        {FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0.5f, 0.5f}},
        // About the bottom edge's middle, clockwise from the left: the left half.
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        // About the lower left corner, clockwise from the top: the upper left triangle.
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {1.0f / 3.0f, 2.0f / 3.0f}},
        {FillMethod::Radial90, 0, false, 0.5f, 0.5f, {2.0f / 3.0f, 1.0f / 3.0f}},
        {FillMethod::Radial90, 2, true, 1.0f, 1.0f, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " clockwise " << c.clockwise << " fill " << c.fill);
        // Each case gets its own world and list, so CoverageOf measures the triangles of one image
        // and nothing from the case before.
        engine::World fresh;
        engine::UiDrawList fans{ids};
        engine::GameObject* canvas = fresh.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* element = fresh.CreateGameObject("Fill");
        element->transform().SetParent(&canvas->transform(), false);
        auto* rect = element->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetSizeDelta({100, 100});
        // Puts the image at (0, 0)..(100, 100), the square CoverageOf scales to 0..1; with another
        // size or place the expected centres would not hold.
        rect->SetAnchoredPosition({50, 50});
        auto* image = element->AddComponent<engine::ui::Image>();
        image->type = engine::ui::ImageType::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.fill);
        fresh.Step();
        fans.Build(fresh, &glyphs);
        const Coverage coverage = CoverageOf(fans);
        EXPECT_NEAR(coverage.area, c.area, 1e-3f);
        EXPECT_NEAR(coverage.centroid.x, c.centroid.x, 1e-3f);
        EXPECT_NEAR(coverage.centroid.y, c.centroid.y, 1e-3f);
    }
}

TEST_F(UiDrawListTest, AnEmptyRadialFillDrawsNothing) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    engine::ui::Image& image = ImageAt(canvas, {50, 50}, {100, 100}, {1, 1, 1, 1});
    image.type = engine::ui::ImageType::Filled;
    image.SetFillAmount(0.0f);
    Build();
    // Checked on the indices, as a fill of 0 must leave no triangle at all, not even one without
    // area.
    EXPECT_TRUE(list.indices().empty());
}

TEST_F(UiDrawListTest, ANestedCanvasThatOverridesSortingDrawsAtItsOwnOrderWithWhatItInherits) {
    engine::GameObject& back = MakeCanvas("Back", 1);
    engine::GameObject& front = MakeCanvas("Front", 2);
    // Front lies between the two orders on purpose: its blue image has to come after everything of
    // Back (1) but before the nested canvas (3).
    ImageAt(front, {500, 500}, {10, 10}, {0, 0, 1, 1});
    engine::ui::Image& panel = ImageAt(back, {100, 100}, {100, 100}, {1, 0, 0, 1});
    panel.gameObject().AddComponent<engine::ui::Mask>();
    panel.gameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    engine::GameObject& popup = Element(panel.gameObject(), {100, 100}, {60, 60});
    auto* nested = popup.AddComponent<engine::ui::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    // Twice as wide as the panel, spanning 0..200, so that the panel's mask at 50..150 really cuts
    // it and the clip below can be told from the image's own rectangle.
    ImageAt(popup, {100, 100}, {200, 200}, {0, 1, 0, 1});
    // Added after the popup yet drawn before it: the nested canvas is taken out of Back's
    // hierarchy order, and the yellow image follows the panel directly.
    ImageAt(back, {300, 100}, {10, 10}, {1, 1, 0, 1});
    Build();
    ASSERT_EQ(quads(), 4u);
    // Back's panel and its later sibling, then Front, then the nested canvas on top.
    EXPECT_EQ(list.vertices()[0].color.r, 1.0f);
    EXPECT_EQ(list.vertices()[4].color.g, 1.0f);
    EXPECT_EQ(list.vertices()[4].color.r, 1.0f);
    EXPECT_EQ(list.vertices()[8].color.b, 1.0f);
    EXPECT_EQ(list.vertices()[12].color.g, 1.0f);
    EXPECT_EQ(list.vertices()[12].color.r, 0.0f);
    // The nested canvas keeps the group's alpha and the mask's clip of its outer canvas.
    EXPECT_FLOAT_EQ(Alpha(3), 0.5f);
    const UiBatch& last = list.batches().back();
    ASSERT_TRUE(last.clipped);
    EXPECT_NEAR(last.clip.x, 50.0f, 1e-3f);
    EXPECT_NEAR(last.clip.width, 100.0f, 1e-3f);
}

TEST_F(UiDrawListTest, ATextMeshIsWorldSpaceTextAtItsObjectScaledByItsCharacterSize) {
    // The object stands in the world without a canvas, so its vertices are world positions and the
    // batch is marked as world space.
    auto* label = world.CreateGameObject("Label")->AddComponent<engine::TextMesh>();
    label->text = "A";
    label->fontSize = 10;
    label->characterSize = 2.0f;
    label->anchor = engine::TextMesh::Anchor::LowerLeft;
    label->transform().SetPosition({5.0f, 0.0f, 7.0f});
    Build();
    ASSERT_EQ(quads(), 1u);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_TRUE(list.batches()[0].worldSpace);
    // A 5 x 10 font-pixel glyph, 0.2 world units a pixel, its lower left at the object.
    const glm::vec3 lowerLeft = list.vertices()[0].position;
    const glm::vec3 upperRight = list.vertices()[2].position;
    EXPECT_NEAR(lowerLeft.x, 5.0f, 1e-3f);
    EXPECT_NEAR(lowerLeft.z, 7.0f, 1e-3f);
    // The glyph is 5 x 10 font pixels and a character size of 2 makes each 0.2 units: 5 * 0.2 = 1
    // wide and 10 * 0.2 = 2 high. Vertex 2 is the corner opposite vertex 0.
    EXPECT_NEAR(upperRight.x - lowerLeft.x, 1.0f, 1e-3f);
    EXPECT_NEAR(upperRight.y - lowerLeft.y, 2.0f, 1e-3f);
}

TEST_F(UiDrawListTest, ASpriteRendererIsAWorldSpaceUnitSquareOfItsSpriteCentredOnItsObject) {
    auto* renderer = world.CreateGameObject("Prize")->AddComponent<engine::SpriteRenderer>();
    renderer->transform().SetPosition({2.0f, 3.0f, 4.0f});
    renderer->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Build();
    EXPECT_EQ(quads(), 0u) << "no sprite, nothing drawn";
    renderer->sprite = "Sprites/Coins";
    Build();
    ASSERT_EQ(quads(), 1u);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_TRUE(list.batches()[0].worldSpace);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId("Sprites/Coins"));
    const glm::vec3 lowerLeft = list.vertices()[0].position;
    const glm::vec3 upperRight = list.vertices()[2].position;
    // A unit square scaled by 2 reaches one unit to each side of its object: x runs 2 - 1 to 2 + 1
    // and y runs 3 - 1 to 3 + 1, while z stays at the object's 4.
    EXPECT_NEAR(lowerLeft.x, 1.0f, 1e-3f);
    EXPECT_NEAR(lowerLeft.y, 2.0f, 1e-3f);
    EXPECT_NEAR(upperRight.x, 3.0f, 1e-3f);
    EXPECT_NEAR(upperRight.y, 4.0f, 1e-3f);
    EXPECT_NEAR(lowerLeft.z, 4.0f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(UiDrawListTest, ARawImageShowsItsRenderTextureInsteadOfItsFileWhileTheTextureLives) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    auto* raw = Element(canvas, {100, 100}, {50, 50}).AddComponent<engine::ui::RawImage>();
    // Set together with the render texture so that the test shows both which one wins and what is
    // left to show when the render texture is gone.
    raw->texture = "Textures/Photo";
    auto texture = std::make_unique<engine::RenderTexture>(512, 512, 16, engine::RenderTextureFormat::ARGB32);
    raw->renderTexture = texture.get();
    Build();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId(texture->key()));
    // The image's field is not cleared here, so the reference has to notice by itself that its
    // target was destroyed; the next build then falls back to the file.
    texture.reset();
    Build();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId("Textures/Photo"));
}

}  // namespace

namespace {

TEST_F(UiDrawListTest, ARawImageShowsItsPixelTextureOnceListedUnlessARenderTextureTakesPrecedence) {
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    auto pixels = std::make_unique<engine::Texture2D>(4, 4);
    auto* first = Element(canvas, {100, 100}, {50, 50}).AddComponent<engine::ui::RawImage>();
    auto* second = Element(canvas, {200, 100}, {50, 50}).AddComponent<engine::ui::RawImage>();
    first->texture = "Textures/Photo";
    first->texture2D = pixels.get();
    second->texture2D = pixels.get();
    Build();
    // Both images use the same key and so the same texture id, which lets their quads share one
    // batch. The file path set on the first image is passed over while the pixel texture lives.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId(pixels->key()));
    // Both images share the one texture: listed once for upload.
    ASSERT_EQ(list.pixelTextures().size(), 1u);
    EXPECT_EQ(list.pixelTextures()[0].texture, pixels.get());
    EXPECT_EQ(list.pixelTextures()[0].textureId, ids.TextureId(pixels->key()));

    auto target = std::make_unique<engine::RenderTexture>(8, 8, 0);
    first->renderTexture = target.get();
    // The second image still refers to the pixel texture and would keep it listed. With it
    // inactive and the first one showing the render texture, nothing drawn needs the pixels, so
    // the list for upload is empty.
    second->gameObject().SetActive(false);
    Build();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId(target->key()));
    EXPECT_TRUE(list.pixelTextures().empty());

    // With both textures destroyed, the first image is down to its file path. The pixel texture
    // must not be listed any more either, since the entry would point to a destroyed object.
    target.reset();
    pixels.reset();
    Build();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, ids.TextureId("Textures/Photo"));
    EXPECT_TRUE(list.pixelTextures().empty());
}

}  // namespace
