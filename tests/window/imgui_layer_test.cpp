/*
 * Checks that the ImGui layer calls the debug overlays of a world's components and that their
 * pixels reach a real GL framebuffer, and that a layer without a window stays uninitialised. The
 * fixture supplies the window and context, and the test itself calls Init before drawing.
 */
#include "engine/backend/window/imgui_layer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug_gui/debug_gui.h"

namespace {

// Overlay with a known 64 by 64 window at the origin; the counter shows how often the layer asked
// for it.
class Banner : public engine::Component {
    ENGINE_COMPONENT(Banner)
public:
    void OnDebugGui(engine::DebugGui& gui) override {
        ++draws;
        gui.BeginWindow("Banner", {0.0f, 0.0f, 64.0f, 64.0f});
        gui.Label("debug");
        gui.EndWindow();
    }
    int draws = 0;
};

// A hidden SDL window with a GL 3.3 core context; skips the test where there is none.
class ImGuiLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        // SDL reads these attributes when the window and context are created, so they have to be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("test", 0, 0, 128, 128, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        // The context also stays null when window creation failed, so this one check covers both.
        if (!context) GTEST_SKIP() << "no GL 3.3 context: " << SDL_GetError();
    }
    // GoogleTest runs this after a skipped SetUp too, hence the null checks. The layer goes first,
    // while the GL context it was given still exists.
    void TearDown() override {
        layer.Shutdown();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    engine::ImGuiLayer layer;
};

TEST_F(ImGuiLayerTest, DrawsTheWorldsOverlaysOverTheFrame) {
    ASSERT_TRUE(layer.Init(window, context));
    engine::World world;
    Banner* banner = world.CreateGameObject("b")->AddComponent<Banner>();
    world.Step();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    layer.DrawFrame(world);
    layer.DrawFrame(world);
    EXPECT_EQ(banner->draws, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The window's background covers the top-left corner (bottom row in GL's order is last).
    std::vector<unsigned char> pixel(4);
    // GL counts rows from the bottom: y = 88 of 128 is 39 rows below the top, and x = 8, so the
    // point lies inside Banner's window. The frame was cleared to black, so any brightness comes
    // from the overlay.
    glReadPixels(8, 128 - 40, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 0);
}

TEST(ImGuiLayer, WithoutAWindowLogsAndDrawsNothing) {
    engine::ImGuiLayer layer;
    EXPECT_FALSE(layer.Init(nullptr, nullptr));
    EXPECT_FALSE(layer.initialized());
    engine::World world;
    layer.DrawFrame(world);
}

}  // namespace
