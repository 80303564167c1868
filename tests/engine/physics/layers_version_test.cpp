/*
 * Checks the number that lets callers keep the result of a query: it must differ after each change
 * that a query on the layer could notice and stay equal otherwise. A table of cases applies one
 * change to a newly built scene and compares the floor layer's version before and after. Two
 * further tests cover objects destroyed at the end of a frame and moves that have not been synced
 * yet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

// A floor, and a kinematic car on another layer carrying a small floor of its own.
struct FloorScene {
    FloorScene() {
        ground = Box("ground", {0, -0.1f, 0}, {6, 0.2f, 10}, floor);
        car = Box("car", {0, 1, 0}, {1, 1, 1}, obstacle);
        carried = Box("carried", {3, 0.1f, 0}, {1, 0.2f, 1}, floor);
        // Keeps its place in the world when it gets its parent. From here on, moving the car moves
        // this floor as well, so a change to an object on another layer has to count for the floor
        // layer.
        carried->transform().SetParent(&car->transform(), true);
        car->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // Nothing left for a query to bring up to date.
        physics.SyncTransforms();
    }
    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& at, const engine::Vector3& size, int layer) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Asks for the floor layer alone, so changes confined to the obstacle layer must not show.
    std::uint64_t FloorVersion() { return physics.LayersVersion(engine::Layers::GetMask("Floor")); }

    // The order of these members matters: the physics reference is bound to the world, so the
    // world has to be declared before it, and the constructor body needs all of them.
    const int floor = engine::Layers::NameToLayer("Floor");
    const int obstacle = engine::Layers::NameToLayer("Obstacle");
    engine::World world;
    engine::Physics& physics = world.physics();
    engine::BoxCollider* ground = nullptr;
    engine::BoxCollider* car = nullptr;
    engine::BoxCollider* carried = nullptr;
};

// The version of a layer must change with everything a query on it reads, and only with that.
TEST(LayersVersion, ChangesWithEveryChangeAQueryOnTheLayerCouldSee) {
    // Each case names a change, carries it out and says whether the floor version should differ
    // afterwards. The name is printed when the check fails.
    const struct {
        const char* what;
        std::function<void(FloorScene&)> change;
        bool changes;
    } cases[] = {
        {"nothing", [](FloorScene&) {}, false},
        {"a query",
         [](FloorScene& s) {
             engine::RaycastHit hit;
             s.physics.Raycast({0, 5, 0}, {0, -1, 0}, hit);
         },
         false},
        {"a collider on another layer is added and moved",
         [](FloorScene& s) { s.Box("crate", {5, 1, 5}, {1, 1, 1}, s.obstacle)->transform().SetPosition({5, 2, 5}); },
         false},
        {"the car carrying a floor moves", [](FloorScene& s) { s.car->transform().SetPosition({1, 1, 0}); }, true},
        {"a floor moves", [](FloorScene& s) { s.ground->transform().SetPosition({0, -0.2f, 0}); }, true},
        {"a floor is resized", [](FloorScene& s) { s.ground->SetSize({6, 0.4f, 10}); }, true},
        {"a floor's centre moves", [](FloorScene& s) { s.ground->SetCenter({0, 0.1f, 0}); }, true},
        {"a floor turns trigger", [](FloorScene& s) { s.ground->SetIsTrigger(true); }, true},
        {"a floor is disabled", [](FloorScene& s) { s.ground->SetEnabled(false); }, true},
        {"a floor's object is deactivated", [](FloorScene& s) { s.ground->gameObject().SetActive(false); }, true},
        {"a floor goes to another layer", [](FloorScene& s) { s.ground->gameObject().SetLayer(s.obstacle); }, true},
        {"a collider comes to the floor layer", [](FloorScene& s) { s.car->gameObject().SetLayer(s.floor); }, true},
        {"a floor is added", [](FloorScene& s) { s.Box("more", {0, -0.1f, 20}, {6, 0.2f, 10}, s.floor); }, true},
        {"queries stop hitting triggers", [](FloorScene& s) { s.physics.SetQueriesHitTriggers(false); }, true},
        {"queries keep hitting triggers", [](FloorScene& s) { s.physics.SetQueriesHitTriggers(true); }, false},
    };
    for (const auto& c : cases) {
        // A scene of its own for each case, so that one change cannot hide or cause the next one's
        // result.
        FloorScene scene;
        const std::uint64_t before = scene.FloorVersion();
        c.change(scene);
        // Only equality is tested, not by how much the number moved, so callers should not read a
        // count of changes into it.
        EXPECT_EQ(scene.FloorVersion() != before, c.changes) << c.what;
    }
}

TEST(LayersVersion, ChangesWhenADestroyedFloorLeavesAtTheEndOfTheFrame) {
    FloorScene scene;
    const std::uint64_t before = scene.FloorVersion();
    // Destroy leaves the object in place until the frame ends, so the version is read only after a
    // whole frame has run.
    scene.world.Destroy(&scene.ground->gameObject());
    scene.world.Step();
    EXPECT_NE(scene.FloorVersion(), before);
}

TEST(LayersVersion, CountsAMoveBeforeItIsSyncedAndNotAgainAfter) {
    for (const bool autoSync : {true, false}) {
        FloorScene scene;
        scene.physics.SetAutoSyncTransforms(autoSync);
        const std::uint64_t before = scene.FloorVersion();
        scene.ground->transform().SetPosition({0, 3, 0});
        // Read before any sync, with automatic syncing both on and off: the pending move must
        // already count, or a caller would reuse an outdated result.
        const std::uint64_t moved = scene.FloorVersion();
        EXPECT_NE(moved, before) << autoSync;
        scene.physics.SyncTransforms();
        const std::uint64_t synced = scene.FloorVersion();
        engine::RaycastHit hit;
        scene.physics.Raycast({0, 5, 0}, {0, -1, 0}, hit);
        // Once the move is synced, a query has nothing left to bring in, so the version must stand
        // still.
        EXPECT_EQ(scene.FloorVersion(), synced) << autoSync;
    }
}

}  // namespace
