// Every authored street carries floor under the whole width of every lane it offers, from its
// start to its end: the runner's ground ray is cast straight down from its body's centre, and a
// runner swaying or sliding a little off its lane's line must still find the street below it,
// and the floor is deep enough that a fast drop onto it does not pass through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "track/street/street_controller.h"

namespace test {
namespace {

using engine::Vector3;

// Street templates ("Prefabs/Track/Street50") among the JSON files under a data folder.
std::vector<std::string> StreetTemplatesUnder(engine::World& world, const std::string& folder) {
    const std::filesystem::path data = engine::Paths::DataPath();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), data);
        relative.replace_extension();
        const engine::GameObject* source = world.resources().LoadTemplate(relative.generic_string());
        if (source && source->GetComponent<StreetController>()) paths.push_back(relative.generic_string());
    }
    return paths;
}

// Parts of a lane away from its line that must still stand on floor: up to just short of half
// the lane distance to either side, where the neighbouring lane's half begins.
constexpr float kOffsets[] = {-0.49f, -0.25f, 0.0f, 0.25f, 0.49f};
constexpr int kSamplesPerUnit = 2;
// A runner dropping fast onto the street (a crouch in the air after a spring) moves more than a
// unit in one physics step: a thinner floor lets it through.
constexpr float kFloorDepth = 1.5f;

TEST(StreetFloors, EveryLaneHasFloorUnderItsWholeWidthAlongTheStreet) {
    RegisterGameplayTypes();
    RegisterTestingTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    const std::vector<std::string> streets = StreetTemplatesUnder(world, "Prefabs/Track");
    ASSERT_GE(streets.size(), 5u);
    const int floorMask = 1 << engine::Layers::NameToLayer("Floor");
    for (const std::string& path : streets) {
        engine::GameObject* placed = world.Instantiate(*world.resources().LoadTemplate(path));
        const StreetController& street = *placed->GetComponent<StreetController>();
        ASSERT_NE(street.pathCurve(), nullptr) << path;
        const int samples = static_cast<int>(street.streetLength()) * kSamplesPerUnit;
        int gaps = 0;
        int thin = 0;
        std::string first;
        for (int sample = 0; sample <= samples; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samples);
            Vector3 point;
            Vector3 direction;
            street.pathCurve()->GetPointAndDirection(t, point, direction);
            const Vector3 side = engine::Normalize(engine::Cross(Vector3(0.0f, 1.0f, 0.0f), direction));
            for (int lane = street.minLane(); lane <= street.maxLane(); ++lane) {
                for (const float offset : kOffsets) {
                    const Vector3 at = point + side * (street.laneDistance() * (static_cast<float>(lane) + offset));
                    engine::RaycastHit hit;
                    const bool found = engine::Physics::Current().Raycast(at + Vector3(0.0f, 1.0f, 0.0f),
                                                                          Vector3(0.0f, -1.0f, 0.0f), hit, 1.5f,
                                                                          floorMask);
                    if (found) {
                        thin += hit.collider && hit.collider->bounds().size().y < kFloorDepth ? 1 : 0;
                        continue;
                    }
                    if (gaps++ == 0) {
                        first = "lane " + std::to_string(lane) + " offset " + std::to_string(offset) + " at t " +
                                std::to_string(t);
                    }
                }
            }
        }
        EXPECT_EQ(gaps, 0) << path << ": " << gaps << " points without floor, the first on " << first;
        EXPECT_EQ(thin, 0) << path << ": " << thin << " points over a floor thinner than " << kFloorDepth;
        world.DestroyImmediate(placed);
    }
}

}  // namespace
}  // namespace test
