/*
 * Runs the game in an SDL window with an OpenGL 3.3 core context. TryCreate returns a backend
 * ready to run, or logs a warning and returns null so that the caller can go headless. Run repeats
 * Frame, which pumps events, steps the world, draws and swaps, and hands each frame the measured
 * length of the one before. The sound device, debug GUI, renderer, context and window are taken
 * down in that order by the destructor, which also cleans up after a creation that failed halfway.
 */
#include "engine/backend/window/window_backend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/backend/window/imgui_layer.h"
#include "engine/backend/window/sdl_audio_output.h"
#include "engine/backend/window/sdl_input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/rendering/screen_capture.h"

namespace engine {

namespace {

constexpr double kFallbackFrameRate = 60.0;

// Takes a counter reading or a difference of two; at a frequency of 1,000,000,000, a difference of
// 16,666,667 ticks is about 0.0167 s.
double Seconds(const Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool DisplayNamed() {
    // SDL would fall back to an invisible off-screen driver; a window needs a real display.
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

// The base class is built first, so world() is already valid for the members that keep references
// into it.
WindowBackend::WindowBackend(const std::int32_t seed)
    : Backend(seed),
      m_sdlInput(std::make_unique<SdlInput>(world(), world().input())),
      m_audioOutput(std::make_unique<SdlAudioOutput>()),
      m_debugGui(std::make_unique<ImGuiLayer>()) {
    // Screenshots the game asks for are of the frame last drawn.
    world().services().Get<ScreenCapture>().SetSource([this] { return Capture(); });
}

std::unique_ptr<WindowBackend> WindowBackend::TryCreate(const WindowOptions& options, const std::int32_t seed) {
    if (!DisplayNamed()) {
        Log::Warning("No display; running headless");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No display (") + SDL_GetError() + "); running headless");
        return nullptr;
    }
    // Created only after SDL video started, because the destructor always releases that subsystem.
    // From here on a return of nullptr destroys the backend, and with it whatever was already
    // made.
    std::unique_ptr<WindowBackend> backend(new WindowBackend(seed));
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    backend->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(1, options.width), std::max(1, options.height), flags);
    if (backend->m_window) backend->m_context = SDL_GL_CreateContext(backend->m_window);
    // The version query needs a current context, which SDL_GL_CreateContext has made; the null
    // check comes first for that reason. Version 3.3 reads as 33.
    if (!backend->m_context || epoxy_gl_version() < 33) {
        Log::Warning(std::string("No OpenGL 3.3 core context (") + SDL_GetError() + "); running headless");
        return nullptr;
    }
    // Vsync where the driver offers it: adaptive first, then plain.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    backend->m_rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    backend->m_renderer = std::make_unique<GlRenderer>();
    if (!backend->m_renderer->valid()) {
        Log::Warning("The window's shaders do not build on this driver; running headless");
        return nullptr;
    }
    SDL_GL_GetDrawableSize(backend->m_window, &backend->m_drawableWidth, &backend->m_drawableHeight);
    backend->world().rendering().SetDrawsPixels(true);
    // Without a sound device or a debug GUI the game still runs: both log their one line.
    if (backend->m_audioOutput->Open()) backend->world().audio().SetBackend(backend->m_audioOutput.get());
    backend->m_debugGui->Init(backend->m_window, backend->m_context);
    return backend;
}

WindowBackend::~WindowBackend() {
    // Detached first, so the world no longer holds the output when it is closed and destroyed.
    world().audio().SetBackend(nullptr);
    m_audioOutput->Close();
    m_debugGui->Shutdown();
    // The debug GUI and the renderer are released while the GL context still exists.
    m_renderer.reset();
    // Both handles are null when creation failed early.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowBackend::Run(const int frames) {
    World& world = this->world();
    Uint64 last = SDL_GetPerformanceCounter();
    // The first frame has no predecessor to measure, so it is given 1/60 s.
    double delta = 1.0 / kFallbackFrameRate;
    bool open = true;
    // A count of zero or less runs until the window closes or the game quits.
    for (int frame = 0; open && (frames <= 0 || frame < frames); ++frame) {
        open = Frame(delta);
        // Pace to the game's frame rate (vsync may already hold us there).
        const int target = world.time().targetFrameRate;
        if (target > 0) {
            // Counted from the start of this frame, so the work already done shortens the wait. At
            // a target of 60 with 5 ms spent, about 11.67 ms are left and SDL_Delay gets 11, the
            // fraction being cut off.
            const double due = Seconds(last) + 1.0 / target;
            const double left = due - Seconds(SDL_GetPerformanceCounter());
            // A millisecond or less is not waited for, as SDL_Delay works in whole milliseconds.
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Covers the work, the buffer swap and the wait, so the next step advances by the real
        // time that passed.
        delta = Seconds(now - last);
        last = now;
    }
    // Frame also returns false when the game itself quit; only a closed window still has to tell
    // the world.
    if (!open && !world.quitting()) world.Quit();
    // Saved only when the requested frames ran to their end; a failed write makes the exit code 1.
    if (!m_screenshotPath.empty() && open) return SaveScreenshot(m_screenshotPath) ? 0 : 1;
    return 0;
}

bool WindowBackend::Frame(const double realDelta) {
    World& world = this->world();
    // The frame: window events become input, the world steps, sound mixes, the scene and the
    // UI draw, the debug overlay draws over them, and the frame is shown.
    if (!PumpEvents()) return false;
    // The events pumped just before are this step's input.
    world.Step(realDelta);
    // The game quit (its exit button, the back key's exit): nothing is left to draw.
    if (world.quitting()) return false;
    m_renderer->Render(world, m_drawableWidth, m_drawableHeight);
    m_renderer->Present(m_drawableWidth, m_drawableHeight);
    m_debugGui->DrawFrame(world);
    SDL_GL_SwapWindow(m_window);
    return true;
}

bool WindowBackend::PumpEvents() {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(m_window, &m_drawableWidth, &m_drawableHeight);
    // Refreshed before any event is handled, so positions use the current size after a resize or a
    // move to a display with another pixel density.
    m_sdlInput->SetSizes(m_drawableWidth, m_drawableHeight, windowWidth, windowHeight);
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        const bool taken = m_debugGui->ProcessEvent(event);
        // A quit event always gets through, as the debug GUI claims only mouse and keyboard
        // events. The loop goes on after it, so the queue is emptied either way.
        if (!taken && !m_sdlInput->Handle(event)) open = false;
    }
    return open;
}

RgbaImage WindowBackend::Capture() const {
    // Uses the drawable size stored at the last pump, which is the size the last frame was drawn
    // at.
    RgbaImage image{m_drawableWidth, m_drawableHeight, {}};
    m_renderer->ReadPixels(m_drawableWidth, m_drawableHeight, image.pixels);
    return image;
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& path) const {
    const RgbaImage image = Capture();
    return WritePng(path, image.width, image.height, image.pixels);
}

}  // namespace engine
