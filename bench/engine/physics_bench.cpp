/*
 * Times downward casts through the engine's physics and sets them against raw Bullet queries. One
 * benchmark pair casts rays at a still grid, with and without transform auto-sync; the others move
 * one box before each query and run the same ray, sphere or box cast on either side. Setup is
 * outside the timed loops but the box move is inside, so its cost is part of the result. The
 * engine and Bullet scenes must keep equal sizes and positions for the times to be comparable.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/allocation_counter.h"

namespace {

// 200 boxes in a 20 x 10 grid on the ground; rays from above, cycling over the grid.
void RaycastAgainst200Boxes(benchmark::State& state, bool autoSync) {
    engine::World world;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* object = world.CreateGameObject("box");
        // Column i % 20 and row i / 20, three units apart: box 57 lands in column 17, row 2, at x
        // = 51, z = 6.
        object->transform().SetPosition({static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    }
    engine::Physics& physics = world.physics();
    physics.SetAutoSyncTransforms(autoSync);
    // The positions have to reach physics before the loop, because with auto-sync off nothing in
    // the loop asks for a sync.
    physics.SyncTransforms();
    engine::RaycastHit hit;
    int ray = 0;
    int hits = 0;
    // An untimed cast first, so that whatever the first query allocates is not counted.
    physics.Raycast({0, 10, 0}, {0, -1, 0}, hit);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const float x = static_cast<float>(ray % 20) * 3.0f + 0.5f;
        // The second modulo wraps the row after 200 rays. Ray 47 goes down at x = 21.5, z = 6.5,
        // half a unit off the centre of box 47.
        const float z = static_cast<float>((ray / 20) % 10) * 3.0f + 0.5f;
        hits += physics.Raycast({x, 10.0f, z}, {0.0f, -1.0f, 0.0f}, hit) ? 1 : 0;
        ++ray;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs/ray"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_RaycastAgainst200Boxes(benchmark::State& state) { RaycastAgainst200Boxes(state, true); }
void BM_RaycastAgainst200BoxesWithoutAutoSync(benchmark::State& state) { RaycastAgainst200Boxes(state, false); }
BENCHMARK(BM_RaycastAgainst200Boxes);
BENCHMARK(BM_RaycastAgainst200BoxesWithoutAutoSync);

// The pair: 300 boxes in a 20 x 15 grid, one of which moves before every query; our casts with
// transform auto-sync on against Bullet's own queries on the same boxes.
constexpr int kBoxes = 300;
constexpr float kSpacing = 3.0f;
enum class Cast { Ray, Sphere, Box };

// Index 47 gives column 7, row 2, which is (21, y, 6). The row is not wrapped, so callers keep the
// index below kBoxes.
btVector3 GridPoint(const int index, const float y) {
    return {static_cast<float>(index % 20) * kSpacing, y, static_cast<float>(index / 20) * kSpacing};
}
// Where the query of iteration `n` starts, above a box of the grid.
btVector3 QueryStart(const int n) { return GridPoint(n % kBoxes, 10.0f) + btVector3(0.5f, 0.0f, 0.5f); }
// The moving box bobs between two heights.
float BobHeight(const int n) { return (n & 1) != 0 ? 0.25f : 0.0f; }

void EngineCastWithOneMovedBox(benchmark::State& state, const Cast cast) {
    engine::World world;
    std::vector<engine::Transform*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject* object = world.CreateGameObject("box");
        const btVector3 at = GridPoint(i, 0.0f);
        object->transform().SetPosition({at.x(), at.y(), at.z()});
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
        boxes.push_back(&object->transform());
    }
    engine::Physics& physics = world.physics();
    // Hands over all 300 boxes ahead of the loop, so that the first timed query does not pay for
    // them.
    physics.SyncTransforms();
    engine::RaycastHit hit;
    int n = 0;
    int hits = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // The box set is n * 7 modulo 300, while the query aims at box n modulo 300: at n = 10,
        // box 70 is set and box 10 is aimed at. As 7 and 300 share no factor, 300 iterations reach
        // each box once, and the two indices meet only when n is a multiple of 50.
        const btVector3 moved = GridPoint((n * 7) % kBoxes, BobHeight(n));
        boxes[static_cast<std::size_t>((n * 7) % kBoxes)]->SetPosition({moved.x(), moved.y(), moved.z()});
        const btVector3 start = QueryStart(n);
        const engine::Vector3 origin{start.x(), start.y(), start.z()};
        const engine::Vector3 down{0.0f, -1.0f, 0.0f};
        bool found = false;
        switch (cast) {
            case Cast::Ray: found = physics.Raycast(origin, down, hit); break;
            case Cast::Sphere: found = physics.SphereCast(origin, 0.5f, down, hit); break;
            case Cast::Box: found = physics.BoxCast(origin, {0.5f, 0.5f, 0.5f}, down, hit); break;
        }
        hits += found ? 1 : 0;
        ++n;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs/query"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BulletCastWithOneMovedBox(benchmark::State& state, const Cast cast) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld collisionWorld(&dispatcher, &broadphase, &configuration);
    // Bullet takes half extents, so (1, 0.5, 1) stands for the 2 x 1 x 2 box of the engine scene.
    // One shape serves all the objects.
    btBoxShape boxShape(btVector3(1.0f, 0.5f, 1.0f));
    std::vector<std::unique_ptr<btCollisionObject>> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&boxShape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), GridPoint(i, 0.0f)));
        collisionWorld.addCollisionObject(object.get());
        boxes.push_back(std::move(object));
    }
    collisionWorld.updateAabbs();
    btSphereShape sphere(0.5f);
    btBoxShape probe(btVector3(0.5f, 0.5f, 0.5f));
    int n = 0;
    int hits = 0;
    for (auto _ : state) {
        btCollisionObject& moved = *boxes[static_cast<std::size_t>((n * 7) % kBoxes)];
        moved.setWorldTransform(btTransform(btQuaternion::getIdentity(), GridPoint((n * 7) % kBoxes, BobHeight(n))));
        // setWorldTransform does not touch the broadphase, so without this call the query would
        // cull against the box's old bounds.
        collisionWorld.updateSingleAabb(&moved);
        const btVector3 from = QueryStart(n);
        // Bullet casts between two points, not along a direction, so the query ends 1000 units
        // down, at y = -990, far below the boxes.
        const btVector3 to = from - btVector3(0.0f, 1000.0f, 0.0f);
        bool found = false;
        if (cast == Cast::Ray) {
            // A result object keeps the closest fraction found so far, so each query needs a new
            // one.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            collisionWorld.rayTest(from, to, result);
            found = result.hasHit();
        } else {
            // The cast gives both branches a common type, which a sphere and a box shape lack by
            // themselves, and the reference then binds to the existing shape instead of a copy.
            const btConvexShape& shape = cast == Cast::Sphere ? static_cast<const btConvexShape&>(sphere) : probe;
            btCollisionWorld::ClosestConvexResultCallback result(from, to);
            collisionWorld.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                                           btTransform(btQuaternion::getIdentity(), to), result);
            found = result.hasHit();
        }
        hits += found ? 1 : 0;
        ++n;
    }
    benchmark::DoNotOptimize(hits);
}

void BM_EngineRaycast300BoxesOneMoved(benchmark::State& state) { EngineCastWithOneMovedBox(state, Cast::Ray); }
void BM_BulletRayTest300BoxesOneMoved(benchmark::State& state) { BulletCastWithOneMovedBox(state, Cast::Ray); }
void BM_EngineSphereCast300BoxesOneMoved(benchmark::State& state) { EngineCastWithOneMovedBox(state, Cast::Sphere); }
void BM_BulletSphereSweep300BoxesOneMoved(benchmark::State& state) { BulletCastWithOneMovedBox(state, Cast::Sphere); }
void BM_EngineBoxCast300BoxesOneMoved(benchmark::State& state) { EngineCastWithOneMovedBox(state, Cast::Box); }
void BM_BulletBoxSweep300BoxesOneMoved(benchmark::State& state) { BulletCastWithOneMovedBox(state, Cast::Box); }
// Registered pair by pair, so that each engine result is listed next to its Bullet counterpart.
BENCHMARK(BM_EngineRaycast300BoxesOneMoved);
BENCHMARK(BM_BulletRayTest300BoxesOneMoved);
BENCHMARK(BM_EngineSphereCast300BoxesOneMoved);
BENCHMARK(BM_BulletSphereSweep300BoxesOneMoved);
BENCHMARK(BM_EngineBoxCast300BoxesOneMoved);
BENCHMARK(BM_BulletBoxSweep300BoxesOneMoved);

}  // namespace
