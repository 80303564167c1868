/*
 * Tests the tie between a world and its physics: when the physics comes into being, that worlds
 * are separate, and when destroyed colliders drop out. It also checks that collider and body
 * fields written in a template file reach the components, and that bounds follow the transform.
 * Each test builds its own world, mostly probing it with a ray cast straight down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object_api.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"

namespace {

TEST(PhysicsWorld, IsMadeOnFirstUseAndGoesWithItsWorld) {
    auto world = std::make_unique<engine::World>();
    // existingPhysics() only looks and gives null while there is none. Adding the collider below
    // creates the physics, and physics() then returns that same object.
    EXPECT_EQ(world->existingPhysics(), nullptr);
    world->CreateGameObject("box")->AddComponent<engine::BoxCollider>();
    engine::Physics* physics = world->existingPhysics();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(&world->physics(), physics);
    EXPECT_EQ(world->FindObjectOfType<engine::BoxCollider>() != nullptr, true);
    // Colliders leave the physics before it goes; the sanitizer build sees any access after.
    world.reset();
}

TEST(PhysicsWorld, WorldsDoNotSeeEachOthersColliders) {
    engine::World first;
    first.CreateGameObject("box")->AddComponent<engine::BoxCollider>();
    engine::World second;
    engine::RaycastHit hit;
    EXPECT_TRUE(first.physics().Raycast({0, 5, 0}, {0, -1, 0}, hit));
    // The same ray that hits in the first world finds nothing here, since the second world has no
    // collider of its own.
    EXPECT_FALSE(second.physics().Raycast({0, 5, 0}, {0, -1, 0}, hit));
}

TEST(PhysicsWorld, DestroyedCollidersLeaveAtTheEndOfTheFrame) {
    engine::World world;
    engine::GameObject* box = world.CreateGameObject("box");
    box->AddComponent<engine::BoxCollider>();
    engine::Physics& physics = world.physics();
    engine::RaycastHit hit;
    world.Destroy(box);
    EXPECT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit)) << "still there for the rest of the frame";
    // Destroy only marks the box; finishing a frame is what takes its collider out of the queries.
    world.Step();
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
}

TEST(PhysicsWorld, TemplatesCarryColliderAndBodyFields) {
    // Done before the template is loaded, so that the type names in the JSON can be turned into
    // components.
    engine::RegisterPhysicsTypes();
    test::DataFolder data;
    data.Write("Prefabs/Crate.json", R"({"name": "Crate", "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 4, 2], "center": [0, 2, 0], "isTrigger": false}},
        {"type": "Rigidbody", "fields": {"mass": 3.0, "isKinematic": true, "useGravity": false, "constraints": 112}}]})");
    engine::World world;
    // The template is named by its path without the .json ending, and the position given here is
    // where the crate is placed.
    engine::GameObject* crate = engine::Instantiate(*world.resources().LoadTemplate("Prefabs/Crate"), {0, 0, 10}, engine::Quat::identity);
    auto* body = crate->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    // The file gives the constraints as the plain number 112, which has to read back as this named
    // combination.
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
    // The template's centre (0, 2, 0) is added to the position (0, 0, 10), and the size (2, 4, 2)
    // is halved into extents.
    const engine::Bounds bounds = crate->GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_EQ(bounds.center, engine::Vector3(0, 2, 10));
    EXPECT_EQ(bounds.extents, engine::Vector3(1, 2, 1));
    engine::RaycastHit hit;
    ASSERT_TRUE(world.physics().Raycast({0, 10, 10}, {0, -1, 0}, hit));
    // The top face is at y 2 + 2 = 4, so a ray from y 10 travels 6.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
}

TEST(PhysicsWorld, BoundsFollowScaleAndRotation) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("capsule");
    object->transform().SetPosition({1, 2, 3});
    object->transform().SetRotation(engine::Quat::Euler(0, 0, 90));
    object->transform().SetLocalScale({2, 2, 2});
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    // Radius 0.5 times scale 2 gives 1 on each axis; the quarter turn must not change the extents
    // of a sphere.
    EXPECT_EQ(sphere->bounds().extents, engine::Vector3(1, 1, 1));
    EXPECT_EQ(sphere->bounds().center, engine::Vector3(1, 2, 3));
}

}  // namespace
