/*
 * Checks a component that casts a ray from a turned model and writes the hit into animator
 * parameters. One test runs two frames: in the first a wall stands within reach and its point,
 * normal and distance are read back, in the second the wall is out of reach and the parameters
 * return to the controller's defaults.
 */
#include <gtest/gtest.h>

#include "character/behaviours/raycasting_to_animator_parameter.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"

namespace {

// The component addresses parameters by hash, while the assertions use the names.
int H(const char* name) { return engine::Animator::StringToHash(name); }

TEST(RaycastingToAnimatorParameter, WritesPointNormalAndDistanceAndRestoresDefaultsOnAMiss) {
    RegisterCharacterTypes();
    engine::RegisterPhysicsTypes();
    engine::World world;
    // The defaults checked after the miss are all non-zero, so a restored default cannot be
    // mistaken for a parameter that was merely cleared.
    const auto controller = engine::AnimatorController::FromText("Animators/Ray", R"({
      "parameters": [{"name": "px", "type": "float", "default": -1}, {"name": "py", "type": "float"},
                     {"name": "pz", "type": "float"}, {"name": "nx", "type": "float"}, {"name": "ny", "type": "float"},
                     {"name": "nz", "type": "float", "default": 2}, {"name": "d", "type": "float", "default": 9},
                     {"name": "count", "type": "int", "default": 4}, {"name": "on", "type": "bool", "default": 1}],
      "layers": [{"states": [{"name": "Idle"}]}]})");
    engine::GameObject* wall = world.CreateGameObject("Wall");
    wall->transform().SetPosition({0, 0, 5});
    // Centred at z 5 and one unit deep, the wall has its near face at 4.5, which is both the hit's
    // z and its distance from the origin.
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    engine::GameObject* model = world.CreateGameObject("Model");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    model->transform().SetEulerAngles({0, 90, 0});
    auto* ray = model->AddComponent<ZK::RaycastingToAnimatorParameter>();
    ray->m_direction = {-1, 0, 0};  // local left, world forward once turned
    ray->m_distance = 10.0f;
    ray->m_collisionMask = engine::Layers::kAllLayers;
    ray->m_animator = animator;
    // The hashes of a point or normal stand in x, y, z order. The last entry gives one distance to
    // an int and a bool, to cover parameters that are not floats.
    ray->m_params = {{{H("px"), H("py"), H("pz")}, ZK::HitOption::Point},
                     {{H("nx"), H("ny"), H("nz")}, ZK::HitOption::Normal},
                     {{H("d")}, ZK::HitOption::Distance},
                     {{H("count"), H("on")}, ZK::HitOption::Distance}};
    world.Step(0.05);
    EXPECT_NEAR(animator->GetFloat("pz"), 4.5f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("nz"), -1.0f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("d"), 4.5f, 1e-4f);

    // Moves both values off their defaults, so the checks below pass only if the miss writes them
    // back.
    animator->SetInteger("count", 0);
    animator->SetBool("on", false);
    // The near face is now at 49.5, far past the ray's 10 units.
    wall->transform().SetPosition({0, 0, 50});
    world.Step(0.05);
    EXPECT_FLOAT_EQ(animator->GetFloat("px"), -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("nz"), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("d"), 9.0f);
    EXPECT_EQ(animator->GetInteger("count"), 4) << "integers get their default back too";
    EXPECT_TRUE(animator->GetBool("on"));
}

}  // namespace
