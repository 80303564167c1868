// Drops onto the real street templates: from a spring's height, a ramp's, a jetpack's end or a
// super board's, at any speed a crouch in the air reaches, the runner lands on the street's top,
// mid street as on the join of two streets, and never passes through the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "run/runner/runner_fixture.h"

namespace test {
namespace {

using engine::Vector3;

class StreetDrops : public RunnerTest {
protected:
    // Two copies of a street template one after the other; returns the first one's length.
    float TwoStreets(const std::string& templatePath) {
        const engine::GameObject* source = world.resources().LoadTemplate(templatePath);
        EXPECT_NE(source, nullptr) << templatePath;
        if (!source) return 0.0f;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* placed = world.Instantiate(*source);
            path->AddToPath(placed->GetComponent<StreetController>());
        }
        return path->GetStreetAt(0.0f)->streetLength();
    }
};

struct Drop {
    float height;     // above the street's top
    float speed;      // downward, when let go
    bool crouching;   // a crouch in the air: the fast-drop gravity
};

constexpr Drop kDrops[] = {
    {0.5f, 0.0f, false},  {2.5f, 0.0f, false},  {6.0f, 12.0f, false}, {12.0f, 20.0f, false},
    {0.5f, 0.0f, true},   {3.0f, 0.0f, true},   {8.0f, 0.0f, true},    {20.0f, 0.0f, true},
    {1.0f, 30.0f, true},  {4.0f, 60.0f, true},  {0.3f, 15.0f, false},  {0.6f, 45.0f, true},
    {2.0f, 120.0f, true}, {0.25f, 11.0f, false}, {0.9f, 80.0f, false},
};

constexpr const char* kStreets[] = {"Prefabs/Track/Street50", "Prefabs/Track/Street80", "Prefabs/Track/StreetBeach50",
                                    "Prefabs/Track/StreetSewer50", "Prefabs/Track/StreetCityToBeach",
                                    "Prefabs/Track/StreetBendRight"};

TEST_F(StreetDrops, EveryDropLandsOnTheStreetTopMidStreetAndAtTheJoin) {
    int failures = 0;
    for (const char* street : kStreets) {
        path->Reset();
        world.StepFrames(1);
        const float length = TwoStreets(street);
        ASSERT_GT(length, 10.0f) << street;
        for (const float along : {length * 0.5f, length, length - 0.1f, length + 0.1f}) {
            for (const float lateral : {-3.0f, 0.0f, 3.0f}) {
                const Vector3 ground = path->GetPosition(along, lateral, true, false);
                for (const Drop& drop : kDrops) {
                    SCOPED_TRACE(std::string(street) + " at " + std::to_string(along) + " lane " +
                                 std::to_string(lateral) + ", from " + std::to_string(drop.height) + " at " +
                                 std::to_string(drop.speed) + (drop.crouching ? " crouching" : ""));
                    SpawnRunner(ground + Vector3(0.0f, drop.height, 0.0f));
                    world.StepFrames(1);
                    runner->transform().SetPosition(ground + Vector3(0.0f, drop.height, 0.0f));
                    motor->SetVelocity({0.0f, -drop.speed, 0.0f});
                    if (drop.crouching) motor->SetGravityScale(motor->airCrouchGravityScale());
                    float lowest = Position().y;
                    for (int step = 0; step < 200 && !motor->isGrounded(); ++step) {
                        Steps(1);
                        lowest = std::min(lowest, Position().y);
                    }
                    Steps(5);
                    lowest = std::min(lowest, Position().y);
                    const bool landed = motor->isGrounded() && std::abs(Position().y - ground.y) < 0.1f;
                    EXPECT_TRUE(landed) << "at height " << Position().y - ground.y << ", falling at "
                                        << motor->velocity().y;
                    EXPECT_GT(lowest, ground.y - 0.1f) << "sank into the street";
                    failures += landed ? 0 : 1;
                    world.DestroyImmediate(&runner->gameObject());
                    if (failures > 8) return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace test
