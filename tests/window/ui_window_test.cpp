/*
 * Builds small canvases in the window and checks single pixels or counts of bright ones in the
 * captured frame, covering text, masks, radial fills, canvas order, text meshes and pixel
 * textures. Elements are placed from the lower left with y going up, while captured pixels are
 * addressed from the top left with y going down, so the expected rows come from 720 minus the
 * canvas height. Each test runs a few frames between a change and the capture that checks it.
 */
#include <vector>

#include "engine/core/game_object.h"
#include "engine/rendering/text_mesh.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// A black screen with one canvas: a white label in the middle and a red image masked to a
// 100 x 100 square at the lower left.
class UiWindow : public WindowTest {
protected:
    // With anchors and pivot all at zero, anchoredPosition is the offset between the lower left
    // corners of parent and element, and size is the element's full size. An element at {440, 300}
    // of size {400, 120} therefore fills the rows 720 - 420 = 300 to 720 - 300 = 420 from the top.
    engine::GameObject& Element(engine::GameObject& parent, glm::vec2 anchoredPosition, glm::vec2 size) {
        engine::GameObject* object = world->CreateGameObject("Element");
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetPivot(glm::vec2(0.0f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchoredPosition);
        return *object;
    }
    void BuildScreen() {
        engine::GameObject* cameraObject = world->CreateGameObject("Camera");
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();
        engine::GameObject* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        auto* label = Element(*canvas, {440, 300}, {400, 120}).AddComponent<engine::ui::Text>();
        label->text = "HELLO";
        label->fontSize = 80;
        label->alignment = engine::ui::TextAnchor::MiddleCenter;
        engine::GameObject& maskObject = Element(*canvas, {0, 0}, {100, 100});
        maskObject.AddComponent<engine::ui::Image>();
        // The mask's own white image is hidden, so it only limits its child. The red child is 300
        // x 300, larger than the mask on purpose: without clipping it would reach the pixels
        // tested beyond the square.
        maskObject.AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
        Element(maskObject, {0, 0}, {300, 300}).AddComponent<engine::ui::Image>()->color = {1, 0, 0, 1};
    }
    // The box leaves out x1 and y1 and is not cut to the frame, so callers must keep it inside the
    // picture.
    int BrightIn(const engine::RgbaImage& frame, int x0, int y0, int x1, int y1) const {
        int bright = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const glm::ivec3 p = Pixel(frame, {x, y});
                // Only near-white passes: white sums to 765, while pure red gives 255 and yellow
                // 510.
                if (p.r + p.g + p.b > 600) ++bright;
            }
        }
        return bright;
    }
};

TEST_F(UiWindow, ShowsTheLabelsPixelsInsideItsRectangleAndClipsByTheMask) {
    BuildScreen();
    Frames(3);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("ui_screen")));
    // The label's rectangle, from the top left: x 440..840, y 300..420.
    EXPECT_GT(BrightIn(frame, 440, 300, 840, 420), 2000);
    // These two full-width strips keep 10 pixels clear of the label's rows. The lower one also
    // crosses the masked red square, which is too dark in sum to count.
    EXPECT_EQ(BrightIn(frame, 0, 0, 1280, 290), 0);
    EXPECT_EQ(BrightIn(frame, 0, 430, 1280, 720), 0);
    // Red inside the mask (the lower-left 100 x 100), background beyond it.
    const glm::ivec3 inside = Pixel(frame, {50, 670});
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 30);
    // 150 pixels from the left, and in the next check 150 from the bottom, lie outside the mask
    // but inside the unclipped red image, so a mask that does nothing fails here.
    const glm::ivec3 beyond = Pixel(frame, {150, 670});
    EXPECT_LT(beyond.r, 30);
    const glm::ivec3 above = Pixel(frame, {50, 570});
    EXPECT_LT(above.r, 30);
}

TEST_F(UiWindow, DrawsRadialFillsNestedCanvasesByTheirOwnOrderAndTextMeshesInTheScene) {
    engine::GameObject* cameraObject = world->CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::black();
    const auto makeCanvas = [this](const char* name, int order) {
        engine::GameObject* canvas = world->CreateGameObject(name);
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
        return canvas;
    };
    engine::GameObject* back = makeCanvas("Back", 0);
    engine::GameObject* front = makeCanvas("Front", 1);
    // A quarter of a green dial, clockwise from the bottom: its lower left quadrant.
    auto* dial = Element(*back, {800, 400}, {200, 200}).AddComponent<engine::ui::Image>();
    dial->color = {0, 1, 0, 1};
    dial->type = engine::ui::ImageType::Filled;
    dial->fillMethod = engine::ui::FillMethod::Radial360;
    dial->SetFillAmount(0.25f);
    // Blue under the front canvas's red; a nested canvas of the back one lifts yellow over both.
    Element(*back, {100, 400}, {200, 200}).AddComponent<engine::ui::Image>()->color = {0, 0, 1, 1};
    Element(*front, {100, 400}, {200, 200}).AddComponent<engine::ui::Image>()->color = {1, 0, 0, 1};
    // The popup hangs under Back, whose order 0 is below Front's 1, so its yellow can only show
    // over the red if its own order 2 is used. It covers x 150..250 and, from the top, y 170..270.
    engine::GameObject& popup = Element(*back, {150, 450}, {100, 100});
    auto* nested = popup.AddComponent<engine::ui::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    Element(popup, {0, 0}, {100, 100}).AddComponent<engine::ui::Image>()->color = {1, 1, 0, 1};
    // A white text mesh ten units in front of the camera.
    engine::GameObject* label = world->CreateGameObject("Label");
    label->transform().SetPosition({0.0f, -2.0f, 10.0f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "3D";
    text->fontSize = 20;
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    Frames(3);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("ui_fills_nested_text_mesh")));

    // From the top left: the dial spans x 800..1000, y 120..320.
    EXPECT_GT(Pixel(frame, {850, 270}).g, 200);
    // The dial's centre is at (900, 220), so the four samples fall one in each quadrant; only the
    // lower left may be green.
    EXPECT_LT(Pixel(frame, {950, 270}).g, 30);
    EXPECT_LT(Pixel(frame, {850, 170}).g, 30);
    EXPECT_LT(Pixel(frame, {950, 170}).g, 30);
    // The middle of the popup: red and green both high means yellow, which neither the red nor the
    // blue image below could give.
    const glm::ivec3 lifted = Pixel(frame, {200, 220});
    EXPECT_GT(lifted.r, 200);
    EXPECT_GT(lifted.g, 200);
    // Inside both large squares but left of and below the popup, so this shows Front's red
    // covering Back's blue.
    const glm::ivec3 overlapped = Pixel(frame, {120, 300});
    EXPECT_GT(overlapped.r, 200);
    EXPECT_LT(overlapped.b, 30);
    const glm::ivec2 centre = Project(*camera, {0.0f, -2.0f, 10.0f});
    // The mesh is centred on its anchor, so a 300 x 160 box around the projected point is searched
    // for white.
    EXPECT_GT(BrightIn(frame, centre.x - 150, centre.y - 80, centre.x + 150, centre.y + 80), 500);
}

TEST_F(UiWindow, ShowsAPixelTextureAsLastAppliedAndWhiteBeforeTheFirstApply) {
    engine::GameObject* cameraObject = world->CreateGameObject("Camera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();
    engine::GameObject* canvas = world->CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::Texture2D texture(2, 2);
    auto* raw = Element(*canvas, {100, 100}, {200, 200}).AddComponent<engine::ui::RawImage>();
    raw->texture2D = &texture;
    // The square covers x 100..300 and, from the top, y 420..620; row 0 of the pixels is its bottom.
    const glm::ivec2 lowerLeft{140, 580};
    // Both samples are 40 pixels in from the outer edges of the square, well away from the line at
    // y 520 where the two rows of pixels meet.
    const glm::ivec2 upperRight{260, 460};
    // Listed row by row from the bottom: the first two entries are the red row 0, the last two the
    // green row 1.
    const std::vector<engine::Color> redGreen{{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    EXPECT_TRUE(texture.SetPixels(redGreen));
    Frames(2);
    // SetPixels alone changes only the texture's own pixels, so the window still shows plain
    // white.
    EXPECT_EQ(Pixel(backend->Capture(), lowerLeft), glm::ivec3(255, 255, 255));

    texture.Apply();
    Frames(2);
    engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("ui_pixel_texture")));
    EXPECT_EQ(Pixel(frame, lowerLeft), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(frame, upperRight), glm::ivec3(0, 255, 0));

    // Set but not applied: the window keeps the last upload; a new size uploads whole.
    texture.SetPixel(0, 0, {0, 0, 1, 1});
    Frames(2);
    EXPECT_EQ(Pixel(backend->Capture(), lowerLeft), glm::ivec3(255, 0, 0));
    // One pixel now fills the whole square, so both samples must turn blue; the upper right going
    // from green to blue shows that nothing of the old 2 x 2 upload is left.
    texture.Reinitialize(1, 1);
    texture.SetPixel(0, 0, {0, 0, 1, 1});
    texture.Apply();
    Frames(2);
    frame = backend->Capture();
    EXPECT_EQ(Pixel(frame, lowerLeft), glm::ivec3(0, 0, 255));
    EXPECT_EQ(Pixel(frame, upperRight), glm::ivec3(0, 0, 255));
}

}  // namespace
