/*
 * Checks the painting of ScratchCard at two levels. The static brush functions are called on small
 * textures, where single pixels on either side of an edge pin down the shape. Then a card with a
 * collider is placed before a camera, and pointer input and world steps drive the whole path from
 * the held button through the ray to the painted canvas. A short last test covers the controller's
 * prize list and its registration by name.
 */
#include "screens/scratch/scratch_card.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/sprite_renderer.h"
#include "screens/register_types.h"
#include "screens/scratch/scratch_card_controller.h"

namespace {

using engine::Color;
using engine::Texture2D;

constexpr Color kWhite = Color::white();
constexpr Color kBlack = Color::black();

TEST(ScratchCardBrushes, TheCircleSetsTheDiscOfTheRadiusAroundItsCentre) {
    Texture2D canvas(20, 20);
    ScratchCard::PaintIt(canvas, kWhite);
    EXPECT_EQ(canvas.appliedRevision(), 1u);
    ScratchCard::CircleBrush(canvas, 10, 10, 3, kBlack);
    // One call adds one revision however many pixels it sets, as PaintIt did before it.
    EXPECT_EQ(canvas.appliedRevision(), 2u);
    struct Case {
        int x, y;
        bool painted;
    };
    // Column offset i reaches rows up to ceil(sqrt(r^2 - i^2)): 3, 3, 3 and 0.
    const Case cases[] = {{10, 10, true}, {13, 10, true}, {7, 10, true},  {10, 13, true},  {10, 7, true},
                          {12, 13, true}, {8, 7, true},   {13, 11, false}, {7, 9, false},  {14, 10, false},
                          {10, 14, false}, {11, 6, false}};
    // At offset 2 the reach is ceil(sqrt(9 - 4)) = 3, so (12, 13) is painted although it lies
    // about 3.6 from the centre. At offset 3 the reach is 0, so (13, 11) stays white.
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.GetPixel(c.x, c.y), c.painted ? kBlack : kWhite) << c.x << "," << c.y;
    }
}

TEST(ScratchCardBrushes, TheCircleSkipsPixelsOutsideAndTakesTheColourInEightBits) {
    Texture2D canvas(4, 4);
    ScratchCard::PaintIt(canvas, kWhite);
    // The radius of 25 around the corner (0, 0) covers all 16 pixels, while most of the disc has
    // coordinates off the canvas that must be skipped.
    ScratchCard::CircleBrush(canvas, 0, 0, 25, {1.7f, -0.2f, 0.5f, 1.0f});
    // Clamped to 0..1, then to bytes: 255, 0, 128.
    const Color expected = Color::FromColor32({255, 0, 128, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.GetPixel(x, y), expected) << x << "," << y;
    }
}

TEST(ScratchCardBrushes, TheSquareSetsFiftyOneByFiftyOnePixelsFromThePositionUp) {
    Texture2D canvas(80, 80);
    ScratchCard::PaintIt(canvas, kWhite);
    // The fractions are cut off, so the square starts at (10, 5) and its last pixel is (10 + 50, 5
    // + 50) = (60, 55).
    ScratchCard::SquareBrush(canvas, {10.7f, 5.2f, 3.0f}, kBlack);
    EXPECT_EQ(canvas.GetPixel(10, 5), kBlack);
    EXPECT_EQ(canvas.GetPixel(60, 55), kBlack);
    EXPECT_EQ(canvas.GetPixel(9, 5), kWhite);
    EXPECT_EQ(canvas.GetPixel(61, 55), kWhite);
    EXPECT_EQ(canvas.GetPixel(60, 56), kWhite);
}

// A card in front of the main camera on a 64 x 48 screen: a box the pointer's ray hits.
class ScratchCardWorld : public ::testing::Test {
protected:
    ScratchCardWorld() {
        RegisterGameTypes();
        // Set before the card exists, because the card sizes its canvas from the screen.
        world.input().SetScreenSize(64, 48);
        engine::GameObject* const eye = world.CreateGameObject("Camera");
        // The card is never handed a camera; the tag is what marks this one as the main camera.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
        engine::GameObject* const object = world.CreateGameObject("Card");
        object->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.2f});
        object->AddComponent<engine::SpriteRenderer>();
        card = object->AddComponent<ScratchCard>();
        world.Step();
    }

    engine::World world;
    engine::World::Scope scope{world};
    ScratchCard* card = nullptr;
};

TEST_F(ScratchCardWorld, StartsWithAWhiteScreenSizedTextureInItsMaterial) {
    ASSERT_NE(card->canvas(), nullptr);
    EXPECT_EQ(card->canvas()->width(), 64);
    EXPECT_EQ(card->canvas()->height(), 48);
    EXPECT_EQ(card->canvas()->GetPixel(63, 47), kWhite);
    EXPECT_EQ(card->material().GetTexture("_ScratchTex"), card->canvas()->key());
    EXPECT_EQ(card->paintColor, kBlack);
    EXPECT_NE(card->spriteRenderer(), nullptr);
}

TEST_F(ScratchCardWorld, HoldingThePointerOverTheCardPaintsACircleWhereItsRayHits) {
    world.input().SetMousePosition({32.0f, 24.0f});
    world.Step();
    EXPECT_EQ(card->canvas()->GetPixel(32, 24), kWhite) << "not without the button";
    world.input().SetMouseButton(0, true);
    world.Step();
    EXPECT_EQ(card->canvas()->GetPixel(32, 24), kBlack);
    // The card paints with a radius of 25. At that column offset the reach is 0 rows, so on row 24
    // column 57 is the last black pixel and 58 is still white.
    EXPECT_EQ(card->canvas()->GetPixel(32 + 25, 24), kBlack);
    EXPECT_EQ(card->canvas()->GetPixel(32 + 26, 24), kWhite);
    // Off the card the ray hits nothing: nothing more is painted.
    world.input().SetMousePosition({2.0f, 2.0f});
    // The button is still down. (2, 2) is 30 columns from the first circle's centre, beyond its
    // radius, so only a new circle could have painted it.
    world.Step();
    EXPECT_EQ(card->canvas()->GetPixel(2, 2), kWhite);
}

TEST(ScratchCardController, HoldsItsPrizeNamesAndIsRegistered) {
    RegisterGameTypes();
    engine::World world;
    // The object has no ScratchCard or collider: the controller goes through a frame with only its
    // list filled.
    auto* const controller = world.CreateGameObject("Card")->AddComponent<ScratchCardController>();
    controller->Prizes = {"coins", "board"};
    world.Step();
    EXPECT_EQ(controller->Prizes.size(), 2u);
    EXPECT_NE(engine::TypeRegistry::Instance().Find("ScratchCardController"), nullptr);
}

}  // namespace
