/*
 * Builds a path from five street templates and checks its length and the positions, directions and
 * streets it returns. The streets append themselves through a component, so the path object has to
 * exist first and frames have to run before it is asked. Each probe is also printed, to let a
 * reader see the values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_add_to_path.h"
#include "track/street/street_controller.h"

namespace {

using engine::Vector3;

// Five street templates (50, 80, a quarter turn right of 31.42, 50, 80) appended to the path
// by hand, each by its own StreetAddToPath, in creation order.
TEST(AppendedStreets, FiveStreetsMakeOnePathThatAnswersPositionsAlongThem) {
    engine::RegisterPhysicsTypes();
    RegisterTrackTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    world.CreateGameObject("Path")->AddComponent<PathController>();
    for (const char* street : {"Street50", "Street80", "StreetBendRight", "Street50", "Street80"}) {
        const engine::GameObject* const source = world.resources().LoadTemplate(std::string("Prefabs/Track/") + street);
        ASSERT_NE(source, nullptr) << street;
        world.Instantiate(*source)->AddComponent<StreetAddToPath>();
    }
    world.StepFrames(2);
    PathController* path = PathController::Instance();
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->GetStreetAt(4), nullptr);
    // A whole number picks a street by index here, while the float in the loop below picks it by
    // distance.
    EXPECT_EQ(path->GetStreetAt(5), nullptr);
    EXPECT_NEAR(path->maxLength(), 291.4203f, 1e-3f);

    struct Probe {
        float distance;
        Vector3 position;
        Vector3 direction;
    };
    // The bend covers 130 to 161.42 and ends at (20, 0, 150) facing +x. Distance 200 therefore
    // lies 38.58 further on, at x 58.58.
    const Probe probes[] = {
        {0.0f, {0, 0, 0}, {0, 0, 1}},
        {50.0f, {0, 0, 50}, {0, 0, 1}},
        {129.9f, {0, 0, 129.9f}, {0, 0, 1}},
        {200.0f, {58.5797f, 0, 150}, {1, 0, 0}},
    };
    for (const Probe& probe : probes) {
        const Vector3 position = path->GetPosition(probe.distance, 0.0f, false, false);
        const Vector3 direction = path->GetDirection(probe.distance);
        std::printf("distance %7.1f  position (%8.3f, %6.3f, %8.3f)  direction (%6.3f, %6.3f, %6.3f)  street %s\n",
                    probe.distance, position.x, position.y, position.z, direction.x, direction.y, direction.z,
                    path->GetStreetAt(probe.distance)->gameObject().name().c_str());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(position[i], probe.position[i], 2e-3f) << probe.distance;
            EXPECT_NEAR(direction[i], probe.direction[i], 1e-3f) << probe.distance;
        }
    }
    // The middle of a quarter turn of radius 20: 20 - 20 * cos 45 = 5.8579 and 20 * sin 45 =
    // 14.1421, moved on by the 130 units before the bend.
    EXPECT_EQ(PathController::GetStreetAt(Vector3(5.8579f, 0, 14.1421f) + Vector3(0, 0, 130), false),
              path->GetStreetAt(2)) << "the bend's own floor lies under its curve";
}

}  // namespace
