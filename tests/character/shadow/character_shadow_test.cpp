/*
 * Tests a blob shadow that follows a character's hip pivot over a floor and changes size and alpha
 * with the pivot's height. The fixture builds the floor, the pivot and the shadow by hand; a test
 * moves the pivot, steps the world and reads the shadow's transform and the renderer's color. The
 * remaining tests cover its detachment from the parent, the height limit and what happens on
 * destruction.
 */
#include <gtest/gtest.h>

#include "character/register_types.h"
#include "character/shadow/character_shadow.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/mesh_renderer.h"

namespace {

// A floor (layer "Floor", top at y 0), a character with a hip pivot and its blob shadow.
class Shadow : public ::testing::Test {
protected:
    Shadow() {
        RegisterCharacterTypes();
        engine::RegisterPhysicsTypes();
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        // The box is 1 high and centred at -0.5, which puts its top at y 0, so a pivot's y is also
        // its height above the floor.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        character = world.CreateGameObject("Character");
        pivot = world.CreateGameObject("Hips");
        pivot->transform().SetParent(&character->transform(), false);
        engine::GameObject* shadowObject = world.CreateGameObject("Shadow");
        shadowObject->transform().SetParent(&character->transform(), false);
        engine::GameObject* blob = world.CreateGameObject("Blob");
        blob->transform().SetParent(&shadowObject->transform(), false);
        renderer = blob->AddComponent<engine::MeshRenderer>();
        // The starting alpha of 0.2 is the full strength from which the expected fades are worked
        // out.
        renderer->color = {0, 0, 0, 0.2f};
        shadow = shadowObject->AddComponent<ZK::CharacterShadow>();
        shadow->SetPivot(pivot);
        // A mask with the single bit of the floor's layer.
        shadow->m_groundMask = 1 << engine::Layers::NameToLayer("Floor");
    }
    void PivotAt(float height) {
        pivot->transform().SetPosition({1, height, 2});
        world.Step();
    }

    engine::World world;
    engine::GameObject* character = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    ZK::CharacterShadow* shadow = nullptr;
};

TEST_F(Shadow, GrowsAndFadesWithThePivotsHeight) {
    struct Case {
        float height, scale, alpha;
    };
    // The expected values change by 2% per unit of height. At 4 the scale is 1 + 0.08 = 1.08 and
    // the alpha 0.2 * 0.92 = 0.184. Going down and up again shows that each result depends on the
    // current height and does not build up.
    for (const Case& c : {Case{4.0f, 1.08f, 0.184f}, Case{0.001f, 1.0f, 0.2f}, Case{2.5f, 1.05f, 0.19f}}) {
        PivotAt(c.height);
        EXPECT_NEAR(shadow->transform().localScale().x, c.scale, 1e-4f) << c.height;
        EXPECT_NEAR(renderer->color.a, c.alpha, 1e-4f) << c.height;
        EXPECT_NEAR(shadow->transform().position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(shadow->transform().position().y, 0.0f, 1e-4f);
        EXPECT_NEAR(shadow->transform().forward().y, -1.0f, 1e-4f) << "it looks along the reverse of the normal";
    }
}

TEST_F(Shadow, LeavesItsParentWhenItStarts) {
    world.Step();
    EXPECT_EQ(shadow->transform().parent(), nullptr);
}

TEST_F(Shadow, AbovetheMaximumHeightItStaysAtItsLastPlaceAndLook) {
    PivotAt(4.0f);
    // Height 6 is over the limit while 4 is under it. The sideways move to x 5 would show if the
    // shadow still followed.
    pivot->transform().SetPosition({5, 6, 5});
    world.Step();
    EXPECT_NEAR(shadow->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shadow->transform().localScale().x, 1.08f, 1e-4f);
    EXPECT_NEAR(renderer->color.a, 0.184f, 1e-4f);
}

TEST_F(Shadow, GoesWithItsPivot) {
    PivotAt(4.0f);
    // The reference can be asked whether the component still exists, which the raw pointer cannot
    // once it is gone.
    const engine::Ref<ZK::CharacterShadow> alive = shadow;
    world.Destroy(pivot);
    world.Step();
    world.Step();
    EXPECT_FALSE(alive.Get());
}

TEST_F(Shadow, PutsTheMaterialsAlphaBackWhenDestroyed) {
    PivotAt(4.0f);
    // Confirms the fade first; otherwise an alpha that had stayed at 0.2 would pass the last
    // check.
    ASSERT_NEAR(renderer->color.a, 0.184f, 1e-4f);
    // Destroys the component and not its object, so the blob's renderer is still there to be read.
    world.Destroy(shadow);
    world.Step();
    EXPECT_FLOAT_EQ(renderer->color.a, 0.2f);
}

}  // namespace
