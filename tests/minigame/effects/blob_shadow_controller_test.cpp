/*
 * Checks the flat shadow sprite that BlobShadowController lays under an object. The fixture builds
 * a floor, a tagged main light and a box hovering above the floor; AddShadow attaches the
 * controller and fills in its fields, and the following steps let it create and place the shadow.
 * The expected position and alpha follow from the box's height, the direction of the light and a
 * reach of 5 units.
 */
#include "minigame/effects/blob_shadow_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/rendering/quality_settings.h"
#include "minigame/minigame_texts.h"
#include "minigame/support/minigame_world.h"
#include "support/component_fields.h"

namespace {

using Zorvik::MiniGame::BlobShadowController;

// A floor, the main light shining forward and down, and a one-unit box with a blob shadow.
class BlobShadow : public test::MiniGameWorld {
protected:
    BlobShadow() {
        engine::GameObject* const floor = world.CreateGameObject("Floor");
        // The floor is 1 thick, so a centre at -0.5 puts its upper face at y 0.
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        // The same layer as the mask given in AddShadow; the shadow falls on layers in that mask.
        floor->SetLayer(8);
        floor->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        light = world.CreateGameObject("Light");
        light->SetTag(MiniGameTexts::kMainLightTag);
        // A pitch of 45 degrees gives the light the direction (0, -0.707, 0.707).
        light->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        shadow = world.CreateTemplateObject("Shadow");
        engine::GameObject* const blob = world.CreateTemplateObject("Blob");
        // The sprite renderer sits on a child of the template, so the controller has to look below
        // the shadow's root to find it.
        blob->transform().SetParent(&shadow->transform(), false);
        blob->AddComponent<engine::SpriteRenderer>();
        box = world.CreateGameObject("Box");
        // The box is 1 high, so its centre is 1 above the floor and its bottom 0.5.
        box->transform().SetPosition({0.0f, 1.0f, 0.0f});
        box->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    }
    // The quality level is global and outlives the world, so it is put back for the tests that
    // follow.
    ~BlobShadow() override { engine::QualitySettings::SetQualityLevel(0); }

    BlobShadowController* AddShadow() {
        auto* const controller = box->AddComponent<BlobShadowController>();
        // The fields are filled by name after the component is added but before its first frame,
        // when it needs them.
        test::SetField(*controller, "shadowPrefab", engine::Ref<engine::GameObject>(shadow));
        test::SetField(*controller, "shadowMask", 1 << 8);
        return controller;
    }

    engine::GameObject* light = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* box = nullptr;
};

TEST_F(BlobShadow, OnlyTheLowestQualityLevelWithAMainLightCastsOne) {
    engine::QualitySettings::SetQualityLevel(2);
    const BlobShadowController* const high = AddShadow();
    Steps(1);
    EXPECT_FALSE(high->shadowEnabled());
    EXPECT_EQ(high->shadow(), nullptr);
    engine::QualitySettings::SetQualityLevel(0);
    // The quality level now allows a shadow, so the missing tag is the one reason left for having
    // none.
    light->SetTag("Untagged");
    const BlobShadowController* const unlit = AddShadow();
    Steps(1);
    EXPECT_FALSE(unlit->shadowEnabled());
}

TEST_F(BlobShadow, LiesOnTheFloorSlidAlongTheLightAndFadesWithHeight) {
    BlobShadowController* const controller = AddShadow();
    Steps(2);
    ASSERT_NE(controller->shadow(), nullptr);
    const engine::Vector3 at = controller->shadow()->transform().position();
    // Slightly above the floor's face at 0, so the two surfaces do not coincide.
    EXPECT_NEAR(at.y, 0.01f, 1e-3f);
    // The light's horizontal direction (0, 0, 0.707) times the box's bottom height 0.5.
    EXPECT_NEAR(at.z, 0.7071f * 0.5f, 1e-2f);
    // The fade uses the distance of the box's centre, 1 of 5 units, which leaves 0.8 of the full
    // alpha 0.6, or 0.48.
    EXPECT_NEAR(controller->spriteRenderer()->color.a, 0.6f * (1.0f - 1.0f / 5.0f), 1e-3f);
}

TEST_F(BlobShadow, OutOfReachItStaysAndFadesOutThenComesBack) {
    BlobShadowController* const controller = AddShadow();
    Steps(2);
    const engine::Vector3 kept = controller->shadow()->transform().position();
    const float before = controller->spriteRenderer()->color.a;
    // At 9 the floor is beyond the reach of 5, so no new place can be found and the old one is
    // kept.
    box->transform().SetPosition({0.0f, 9.0f, 0.0f});
    Steps(6);
    EXPECT_NEAR(controller->shadow()->transform().position().z, kept.z, 1e-4f);
    // The fade takes 2 units of alpha per second: 6 frames are 0.1 s and remove 0.2, from 0.48
    // down to 0.28.
    EXPECT_NEAR(controller->spriteRenderer()->color.a, before - 2.0f * 6.0f / 60.0f, 1e-3f);
    // A full second would remove 2 units, far more than is left, so this also checks that alpha
    // stops at zero.
    Steps(60);
    EXPECT_FLOAT_EQ(controller->spriteRenderer()->color.a, 0.0f);
    box->transform().SetPosition({0.0f, 1.0f, 0.0f});
    Steps(2);
    // Coming back is not a gradual fade: two frames at the fading rate would restore just 0.07,
    // yet the whole alpha is there.
    EXPECT_NEAR(controller->spriteRenderer()->color.a, before, 1e-3f);
}

}  // namespace
