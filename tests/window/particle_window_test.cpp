/*
 * Emits one burst of particles in front of a camera and checks by pixel counts that it is visible
 * early in its life and gone after it.
 */
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class ParticleWindow : public WindowTest {};

TEST_F(ParticleWindow, ABurstFliesOutAsCameraFacingSquaresAndFades) {
    engine::GameObject* eye = world->CreateGameObject("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    engine::GameObject* effect = world->CreateGameObject("Burst");
    // The camera keeps its default transform, so the burst is placed ahead of it on the z axis.
    effect->transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->color = {1.0f, 0.3f, 0.1f, 1.0f};
    particles->startLifetime = 1.0f;
    particles->startSpeed = 3.0f;
    particles->startSize = 0.4f;
    particles->Emit(40);
    Frames(20);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("particle_burst")));

    // Orange squares around the burst's centre.
    const glm::ivec2 centre = Project(*camera, effect->transform().position());
    // On black, full colour gives about (255,77,26) and half faded (128,38,13); both pass the test
    // below. The box holds 160000 pixels, of which more than 2000 must match.
    int orange = 0;
    for (int y = centre.y - 200; y < centre.y + 200; ++y) {
        for (int x = centre.x - 200; x < centre.x + 200; ++x) {
            const glm::ivec3 p = Pixel(frame, {x, y});
            if (p.r > 80 && p.r > p.b + 40) ++orange;
        }
    }
    EXPECT_GT(orange, 2000);

    // Past the lifetime nothing is left.
    Frames(45);
    const engine::RgbaImage later = backend->Capture();
    int lit = 0;
    // Four bytes a pixel, so this steps 13 pixels and reads red, the particles' strongest channel.
    for (std::size_t i = 0; i < later.pixels.size(); i += 4 * 13) lit += later.pixels[i] > 40 ? 1 : 0;
    EXPECT_EQ(lit, 0);
}

}  // namespace
