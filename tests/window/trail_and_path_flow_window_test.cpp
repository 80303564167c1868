/*
 * Draws a trail ribbon and a particle stream in a window and judges them by the colours in the
 * captured frame. Both tests view the plane z = 0 from a camera at z = -10, set up their objects
 * in the fixture's world and run frames of 1/60 second. They then project known world points to
 * pixels and count the lit pixels around each, so no reference picture is needed.
 */
#include <algorithm>
#include <cmath>

#include "character/particles/particle_path_flow.h"
#include "character/trail/local_trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "window_fixture.h"

namespace {

using windowtest::kHeight;
using windowtest::kWidth;
using windowtest::WindowTest;

class TrailAndPathFlowWindow : public WindowTest {
protected:
    engine::Camera* Camera() {
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        return camera;
    }
    // Lit pixels in a square around a point: clearly red, or more blue than red, as asked.
    static int Lit(const engine::RgbaImage& frame, glm::ivec2 centre, int half, bool red) {
        int count = 0;
        // The square is cut to the frame because Pixel checks no bounds; a half of 40 covers at
        // most 80 x 80 pixels.
        for (int y = std::max(0, centre.y - half); y < std::min(kHeight, centre.y + half); ++y) {
            for (int x = std::max(0, centre.x - half); x < std::min(kWidth, centre.x + half); ++x) {
                const glm::ivec3 p = Pixel(frame, {x, y});
                // Black passes neither test, and neither does a purple such as r 100, b 90: red is
                // not 30 above blue, and blue is not above red.
                count += red ? (p.r > 60 && p.r > p.b + 30) : (p.b > 60 && p.b > p.r);
            }
        }
        return count;
    }
    static int LitAnywhere(const engine::RgbaImage& frame) {
        int lit = 0;
        // Looks at every seventh pixel of four bytes; 1280 is not a multiple of 7, so the sampled
        // columns shift from row to row. Green is not read.
        for (std::size_t i = 0; i < frame.pixels.size(); i += 4 * 7) lit += frame.pixels[i] > 30 || frame.pixels[i + 2] > 30;
        return lit;
    }
};

TEST_F(TrailAndPathFlowWindow, ATrailRibbonFollowsItsObjectAndFadesFromRedToBlue) {
    engine::Camera* camera = Camera();
    engine::GameObject* parent = world->CreateGameObject("Board");
    engine::GameObject* tip = world->CreateGameObject("Tip");
    tip->transform().SetParent(&parent->transform(), false);
    auto* trail = tip->AddComponent<LocalTrailRenderer>();
    engine::Material material;
    material.renderQueue = engine::Material::kTransparentQueue;
    material.SetColor(engine::Material::kTintColor, engine::Color::white());
    trail->material = &material;
    trail->lifeTime = 1.5f;
    trail->colors = {{1.0f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.2f, 1.0f, 0.6f}};
    trail->widths = {0.8f, 0.2f};
    // The tip sweeps a wave from left to right.
    for (int frame = 0; frame < 60; ++frame) {
        // 60 frames take x from -6 to 5.8 in one second, less than the 1.5 second lifeTime, so the
        // first points are still alive at the capture.
        const float x = -6.0f + 0.2f * static_cast<float>(frame);
        tip->transform().SetLocalPosition({x, 1.5f * std::sin(x), 0.0f});
        Frames(1);
    }
    ASSERT_GT(trail->pointCnt, 10);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("trail_ribbon")));
    EXPECT_GT(Lit(frame, Project(*camera, tip->transform().position()), 40, true), 200) << "red at the newest end";
    // The tip was at x = -5.6 in frame 2. The parent is never moved, so the local formula also
    // gives the world point.
    EXPECT_GT(Lit(frame, Project(*camera, {-5.6f, 1.5f * std::sin(-5.6f), 0.0f}), 30, false), 100)
        << "turning blue toward the oldest end";

    // Switched off, it fades while its points age out; by then nothing is drawn.
    trail->emit = false;
    // 120 frames are two seconds, longer than lifeTime, so even the newest point has expired.
    Frames(120);
    EXPECT_FALSE(trail->emit);
    EXPECT_EQ(LitAnywhere(backend->Capture()), 0);
}

TEST_F(TrailAndPathFlowWindow, ParticlesStreamAlongACurvedPath) {
    engine::Camera* camera = Camera();
    engine::GameObject* flowObject = world->CreateGameObject("Stream");
    // Stays inactive until the system, the four points and the flow are all set up, so the flow
    // starts with complete settings.
    flowObject->SetActive(false);
    auto* system = flowObject->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->maxParticles = 200;
    system->startLifetime = 2.0f;
    system->startSize = 0.5f;
    system->color = {0.2f, 0.5f, 1.0f, 1.0f};
    const glm::vec3 points[] = {{-6, -2, 0}, {-2, 2, 0}, {2, -2, 0}, {6, 2, 0}};
    for (const glm::vec3& p : points) {
        engine::GameObject* point = world->CreateGameObject("p");
        point->transform().SetParent(&flowObject->transform(), false);
        point->transform().SetLocalPosition(p);
    }
    auto* flow = flowObject->AddComponent<ParticlePathFlow>();
    flow->emissionRate = 60.0f;
    flow->pathWidth = 0.6f;
    flowObject->SetActive(true);
    // 2.5 seconds outlast the 2 second lifetime: 60 particles a second for 2 seconds makes about
    // 120 alive, above the 100 expected below and under maxParticles.
    Frames(150);
    EXPECT_GT(flow->particle_count, 100);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("particle_path_flow")));
    // The particles shrink and fade as they go: the first three points show them plainly.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(Lit(frame, Project(*camera, points[i]), 30, false), 50) << "particles pass through point " << i;
    }
    EXPECT_LT(Lit(frame, Project(*camera, {0.0f, 3.5f, 0.0f}), 20, false), 10) << "nothing far off the path";
}

}  // namespace
