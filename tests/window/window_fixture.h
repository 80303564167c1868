/*
 * Gives window tests a real rendering backend, fixed-step frames, ways to read captured pixels and
 * made-up mouse and key input. SetUp registers the component types, then creates the backend and
 * borrows its world; a test fills that world, calls Frames, and captures through the backend.
 * Project turns a world point into the same top-left pixel coordinates that Pixel and the counting
 * helpers use. The input helpers only queue SDL events, so a frame has to run before a test can
 * look for their effect.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/backend/window/window_backend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/io/png_image.h"
#include "engine/physics/register_physics_types.h"
#include "engine/register_engine_types.h"
#include "engine/rendering/camera.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

namespace windowtest {

// Tests write pixel positions as plain numbers for this size, so a change here means reworking
// them too.
inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

// A 1280 x 720 window over the fresh world it runs; skips the test without a display.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before the backend exists, and again for each test, since
        // googletest runs SetUp every time.
        engine::RegisterEngineTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        backend = engine::WindowBackend::TryCreate(options);
        // Returns from SetUp with world still null; googletest then leaves out the test body, so
        // nothing there touches it.
        if (!backend) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
        world = &backend->world();
    }

    void Frames(int count) {
        // The step is fixed, so 60 frames are one second of game time however long they take to
        // draw. A failed frame ends this helper but not the test that called it.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(backend->Frame(1.0 / 60.0));
    }
    // The pixel (from the top left) a world point projects to through the camera.
    static glm::ivec2 Project(const engine::Camera& camera, glm::vec3 point) {
        const glm::vec4 clip = camera.ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * camera.worldToCameraMatrix() *
                               glm::vec4(point, 1.0f);
        // Dividing by w needs a point in front of the camera; at w = 0 there is no result.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // Maps -1..1 to pixels and flips y: the centre (0, 0) becomes (640, 360), and y = 1
        // becomes row 0. Points out of view give positions outside the frame.
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth), static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight)};
    }
    static glm::ivec3 Pixel(const engine::RgbaImage& image, glm::ivec2 at) {
        // Four bytes a pixel, row after row: {50, 670} at width 1280 starts at byte (670 * 1280 +
        // 50) * 4 = 3430600. There is no bounds check, so `at` must lie inside the image.
        const std::size_t i = (static_cast<std::size_t>(at.y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(at.x)) * 4;
        return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
    }
    // Pixels within `radius` of `at` that pass the colour test.
    static int CountNear(const engine::RgbaImage& image, glm::ivec2 at, int radius,
                         const std::function<bool(glm::ivec3)>& colour) {
        int count = 0;
        // Both ends are included, so a radius of 1 covers 3 x 3 pixels; the square is cut to the
        // frame.
        for (int y = std::max(0, at.y - radius); y <= std::min(kHeight - 1, at.y + radius); ++y) {
            for (int x = std::max(0, at.x - radius); x <= std::min(kWidth - 1, at.x + radius); ++x) {
                count += colour(Pixel(image, {x, y})) ? 1 : 0;
            }
        }
        return count;
    }
    // Pixels in the box (from the top left) for which `match` holds.
    template <class Match>
    static int Count(const engine::RgbaImage& image, glm::ivec2 from, glm::ivec2 to, Match match) {
        int count = 0;
        // `to` itself is left out, and the box is not cut to the frame.
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) count += match(Pixel(image, {x, y})) ? 1 : 0;
        }
        return count;
    }
    // Pixels in the box whose colour differs from `background` by more than a little.
    static int Differing(const engine::RgbaImage& image, glm::ivec2 from, glm::ivec2 to, glm::ivec3 background) {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const glm::ivec3 d = Pixel(image, {x, y}) - background;
                // The three channel differences are added: 4 + 4 + 4 = 12 still passes as
                // background, 5 + 4 + 4 does not.
                if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 12) ++count;
            }
        }
        return count;
    }
    // Written next to the build tree for a person to look at.
    static std::filesystem::path ScreenshotPath(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(WINDOW_SCREENSHOT_DIR);
        std::filesystem::create_directories(folder);
        return folder / (name + ".png");
    }
    void PushMouse(Uint32 type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so only the member that fits the type is filled. Motion is sent as
        // a drag with the left button held; any other type is taken as a left button event,
        // released unless it is SDL_MOUSEBUTTONDOWN.
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(backend->window());
            event.motion.which = 0;
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = SDL_GetWindowID(backend->window());
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    // A key going down (SDL_KEYDOWN) or up (SDL_KEYUP) in this window.
    void PushKey(Uint32 type, SDL_Keycode key) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(backend->window());
        // Only the key code is set; the scancode and modifiers stay zero.
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    // Owns the window and the world; null when the test was skipped.
    std::unique_ptr<engine::WindowBackend> backend;
    // Borrowed from backend, so it must not be used once backend is gone.
    engine::World* world = nullptr;
};

}  // namespace windowtest
