#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/register_types.h"
#include "foundation/util/pool_object.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class TrackSceneWindow : public WindowTest {};

TEST_F(TrackSceneWindow, DrawsTheStreetsTheRunnerAKnownBoxAndTheLabel) {
    world->LoadScene("TrackRun");
    Frames(2);
    engine::GameObject* box = world->CreateGameObject("KnownBox");
    box->transform().SetPosition({0.0f, 3.0f, 8.0f});
    box->AddComponent<engine::MeshFilter>();
    box->AddComponent<engine::MeshRenderer>()->color = {0.0f, 1.0f, 0.0f, 1.0f};
    Frames(3);
    const engine::RgbaImage frame = backend->Capture();
    ASSERT_EQ(frame.width, windowtest::kWidth);
    ASSERT_EQ(frame.height, windowtest::kHeight);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("track_scene")));

    // Not blank: streets, buildings, runner and sky give many colours.
    std::set<int> colours;
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4 * 97) {
        colours.insert(frame.pixels[i] << 16 | frame.pixels[i + 1] << 8 | frame.pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 30u);

    // The top corner shows the camera's clear colour.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::ivec3 corner = Pixel(frame, {frame.width - 1, 0});
    const engine::Color sky = camera->backgroundColor;
    EXPECT_NEAR(corner.r, sky.r * 255.0f, 2.0f);
    EXPECT_NEAR(corner.g, sky.g * 255.0f, 2.0f);
    EXPECT_NEAR(corner.b, sky.b * 255.0f, 2.0f);

    // The green box at its projected pixel.
    const glm::ivec3 atBox = Pixel(frame, Project(*camera, box->transform().position()));
    EXPECT_GT(atBox.g, atBox.r + 60);
    EXPECT_GT(atBox.g, atBox.b + 60);

    // The runner's blue shirt below the centre of the screen.
    const glm::ivec3 atRunner = Pixel(frame, Project(*camera, world->Find("Runner")->transform().position() + glm::vec3(0, 1.35f, 0)));
    EXPECT_GT(atRunner.b, atRunner.r + 60);

    // The label's yellow glyphs inside its box at the top left.
    int yellow = 0;
    for (int y = 20; y < 90; ++y) {
        for (int x = 20; x < 360; ++x) {
            const glm::ivec3 p = Pixel(frame, {x, y});
            if (p.r > 200 && p.g > 170 && p.b < 90) ++yellow;
        }
    }
    EXPECT_GT(yellow, 300);
    // A few dozen draw calls at most.
    EXPECT_LE(backend->renderer().drawCalls(), 40);
}

// The scene's coin lines: an arc over the first obstacle and a flat line that ramps up and
// jumps a lane, all pooled coins drawn in their gold.
TEST_F(TrackSceneWindow, ShowsAnArcOverTheFirstObstacleAndAFlatLineOfCoins) {
    RegisterFoundationTypes();  // the pool
    world->LoadScene("TrackRun");
    Frames(3);
    std::vector<PoolObject*> coins;
    world->FindObjectsOfType(coins);
    ASSERT_EQ(coins.size(), 12u);
    int arc = 0;
    float apex = 0.0f;
    for (const PoolObject* coin : coins) {
        const glm::vec3 at = coin->transform().position();
        if (at.x < -2.0f) {
            ++arc;
            apex = std::max(apex, at.y);
        }
    }
    EXPECT_EQ(arc, 6);
    EXPECT_GT(apex, 2.0f) << "the arc rises over the obstacle";
    Frames(1);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("coin_lines")));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    int gold = 0;
    for (const PoolObject* coin : coins) {
        const glm::ivec3 p = Pixel(frame, Project(*camera, coin->transform().position() + glm::vec3(0, 0.5f, 0)));
        // Gold in light or shade: red and green well above blue.
        gold += p.r > 80 && p.g * 2 > p.r && p.b * 3 < p.r;
    }
    EXPECT_GE(gold, 9) << "most coins are in view and drawn";
}

}  // namespace
