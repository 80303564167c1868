/*
 * Steps BackgroundController frame by frame and checks the picture's alpha together with its mask,
 * which is the picture's raycastTarget and two colliders switched as one. FadeIn turns the mask on
 * at once and raises the alpha evenly to a target; FadeOut turns it off at once and lowers the
 * alpha to zero.
 */
#include "services/crosspromotion/background_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/register_engine_types.h"
#include "services/register_types.h"
#include "support/component_fields.h"

namespace {

// A background with a picture, a 3D and a 2D collider, in frames of 0.25 s of unscaled time
// while the game's time scale is 0.
class BackgroundControllerTest : public ::testing::Test {
protected:
    BackgroundControllerTest() {
        engine::RegisterEngineTypes();
        RegisterServicesTypes();
        engine::Time::SetTimeScale(0.0f);
        engine::GameObject* const object = world.CreateGameObject("background");
        image = object->AddComponent<engine::ui::Image>();
        collider = object->AddComponent<engine::BoxCollider>();
        collider2D = object->AddComponent<engine::BoxCollider2D>();
        background = object->AddComponent<BackgroundController>();
        test::SetField(*background, "m_Image", engine::Ref<engine::ui::Image>(image));
        test::SetField(*background, "m_collider", engine::Ref<engine::Collider>(collider));
        test::SetField(*background, "m_collider2D", engine::Ref<engine::Collider2D>(collider2D));
        // Not zero, so a fade that started from a fixed value instead of the current alpha would
        // show. The step of no length that follows runs a first frame without letting time pass.
        image->color.a = 0.2f;
        world.Step(0.0);
    }
    void ExpectMask(const bool on) const {
        EXPECT_EQ(image->raycastTarget, on);
        EXPECT_EQ(collider->enabled(), on);
        EXPECT_EQ(collider2D->enabled(), on);
    }

    engine::World world;
    const engine::World::Scope scope{world};
    engine::ui::Image* image = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::BoxCollider2D* collider2D = nullptr;
    BackgroundController* background = nullptr;
};

TEST_F(BackgroundControllerTest, StartsWithItsMaskOffAndFadesInFromItsAlphaNow) {
    ExpectMask(false);
    EXPECT_FALSE(background->isActive());
    image->SetEnabled(false);
    background->FadeIn(1.0f, 0.6f);
    EXPECT_TRUE(background->isActive());
    EXPECT_TRUE(image->enabled());
    ExpectMask(true);
    // From 0.2 to 0.6 in one second is 0.1 per frame of 0.25 s. The first frame still shows the
    // starting alpha, and the sixth checks that the value stays at its target.
    for (const float expected : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f}) {
        world.Step(0.25);
        EXPECT_NEAR(image->color.a, expected, 1e-5f);
    }
}

TEST_F(BackgroundControllerTest, FadingOutStopsAFadeInAndKeepsThePictureOn) {
    background->FadeIn(1.0f, 1.0f);
    world.Step(0.25);
    world.Step(0.25);
    // The first frame shows 0.2 and the second adds a quarter of the 0.8 still to go.
    EXPECT_NEAR(image->color.a, 0.4f, 1e-5f);
    background->FadeOut(0.5f);
    EXPECT_FALSE(background->isActive());
    ExpectMask(false);
    // Fading 0.4 away in 0.5 s takes 0.2 per frame. Had the earlier fade kept running, it would
    // push the alpha up again.
    for (const float expected : {0.2f, 0.0f, 0.0f}) {
        world.Step(0.25);
        EXPECT_NEAR(image->color.a, expected, 1e-5f);
    }
    EXPECT_TRUE(image->enabled());
    background->FadeIn(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f) << "a fade of no length lands at once";
}

}  // namespace
