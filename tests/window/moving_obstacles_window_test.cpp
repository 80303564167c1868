/*
 * Builds a three-lane street scene out of prefabs and painted boxes, runs it for some frames and
 * checks the picture. The fixture's setup places everything and ends with the main camera, through
 * which world points are later projected to pixels. The test then starts the runner, lets the car
 * drive, and captures one frame. Car and plant are each found by counting pixels of their colour
 * around their projected position.
 */
#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/register_types.h"
#include "run/runner/zorvik_character.h"
#include "run/support/runner_rules.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// A street with the runner at its start, an oncoming car in the right lane, a swinging ball
// over the middle lane and a carnivorous plant in the left lane, seen from behind the runner.
class MovingObstaclesWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!backend) return;
        RegisterFoundationTypes();
        auto* path = world->CreateGameObject("Path")->AddComponent<PathController>();
        path->AddToPath(Load("Prefabs/Track/Street80", {0, 0, 0})->GetComponent<StreetController>());
        // Centred at z 40 and 80 long, the road spans z 0 to 80; its top lies at y 0. The lane
        // lines reach y 0.01, just above it, so the road doesn't hide them. Lines at x -1.5 and
        // 1.5 put the lane centres at -3, 0 and 3, where the obstacles stand.
        Paint({0, -0.05f, 40}, {9, 0.1f, 80}, {0.35f, 0.35f, 0.38f});
        for (const float x : {-1.5f, 1.5f}) Paint({x, 0.0f, 40}, {0.12f, 0.02f, 80}, {0.9f, 0.9f, 0.9f});
        runner = Load("Prefabs/Runner/Runner", {0, 0, 0})->GetComponent<ZorvikCharacter>();
        auto* rules = world->CreateGameObject("Rules")->AddComponent<test::RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
        runner->SetCurrentSpeed(8.0f);
        car = Load("Prefabs/Track/Obstacles/Tovo", {3, 0, 30});
        car->GetComponent<ObstacleController>()->SetModulePosition({3, 0, 30});
        // This speed, the runner's 8 and the car's z of 30 are repeated as literals in the test's
        // distance check, so change them together.
        car->GetComponent<TovoController>()->SetSpeed(4.0f);
        ball = Load("Prefabs/Track/Obstacles/Bola", {0, 6, 22});
        plant = Load("Prefabs/Track/Obstacles/CarnivorousPlant", {-3, 0, 28});
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        eye->transform().SetPosition({0.0f, 4.5f, -4.0f});
        eye->transform().LookAt({0, 1.0f, 25});
    }
    engine::GameObject* Load(const std::string& path, const glm::vec3& at) {
        const engine::GameObject* source = world->resources().LoadTemplate(path);
        EXPECT_NE(source, nullptr) << path;
        engine::GameObject* object = world->Instantiate(*source);
        object->transform().SetPosition(at);
        return object;
    }
    // A drawn box without a collider: the road surface and its lane lines.
    void Paint(const glm::vec3& at, const glm::vec3& size, const glm::vec3& colour) {
        engine::GameObject* box = world->CreateGameObject("Paint");
        box->transform().SetPosition(at);
        box->transform().SetLocalScale(size);
        box->AddComponent<engine::MeshFilter>();
        box->AddComponent<engine::MeshRenderer>()->color = {colour.r, colour.g, colour.b, 1.0f};
    }
    glm::ivec2 Screen(const glm::vec3& point) const { return Project(*engine::Camera::main(), point); }

    // These stay null when there is no backend, since setup then returns early.
    ZorvikCharacter* runner = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* ball = nullptr;
    engine::GameObject* plant = nullptr;
};

TEST_F(MovingObstaclesWindow, TheCarDrivesTowardTheRunnerPastTheBallAndThePlant) {
    ASSERT_NE(runner, nullptr);
    Frames(3);
    const auto* vehicle = car->GetComponent<TovoController>();
    ASSERT_TRUE(vehicle->initialized());
    runner->StartMovement();
    Frames(40);
    const engine::Transform& body = *car->transform().Find("Body");
    // The runner needs 30 / 8 = 3.75 s to reach z 30, in which the car covers 15, so its start is
    // taken as 45. The bound of 44 demands at least one unit of travel.
    EXPECT_LT(body.position().z, 30.0f + 4.0f * 30.0f / 8.0f - 1.0f) << "the car has come closer from its start";
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("moving_obstacles")));
    const engine::RgbaImage image = backend->Capture();
    // Neutral greys fail both filters, which need strong red beside a weak channel, so road and
    // lane lines don't count. Green above 110 here and below 70 for magenta keeps the two apart.
    const auto yellow = [](glm::ivec3 p) { return p.r > 140 && p.g > 110 && p.b < 80; };
    const auto magenta = [](glm::ivec3 p) { return p.r > 120 && p.g < 70 && p.b > 40 && p.b < 140; };
    // No frame runs after the capture, so the projected positions still match the image.
    EXPECT_GT(CountNear(image, Screen(body.position() + glm::vec3(0, 0.8f, 0)), 40, yellow), 100) << "the car";
    EXPECT_GT(CountNear(image, Screen(plant->transform().position() + glm::vec3(0, 2.0f, 0)), 40, magenta), 50)
        << "the plant's head";
}

}  // namespace
