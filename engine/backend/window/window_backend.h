#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/window/window_options.h"
#include "engine/io/png_image.h"

struct SDL_Window;

namespace engine {

class GlRenderer;
class ImGuiLayer;
class SdlAudioOutput;
class SdlInput;

// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (through libepoxy) that
// runs its world's frames in real time, feeds it the window's input, draws its cameras and
// canvases with the debug GUI over them, plays its sound and shows the frame, paced to the
// world's target frame rate.
class WindowBackend final : public Backend {
public:
    // Null, with one line logged, when there is no display or no GL 3.3 core context.
    static std::unique_ptr<WindowBackend> TryCreate(const WindowOptions& options, std::int32_t seed = 0);
    ~WindowBackend() override;

    // Runs `frames` frames (until the window is closed or the world quits when not positive); a
    // close calls the world's quit hooks. Writes the screenshot after the last frame when one is asked for. 0 on
    // success, 1 when the screenshot could not be written.
    int Run(int frames) override;
    // Where Run writes its last frame as PNG; empty for none.
    void SetScreenshotPath(std::filesystem::path path) { m_screenshotPath = std::move(path); }

    // One frame, for tests and Run: events, the world's step of `realDelta` seconds, drawing.
    // False when the window was closed or the world has quit.
    bool Frame(double realDelta);
    // The game's frame last drawn (without the debug overlay), RGBA rows from the top.
    RgbaImage Capture() const;
    bool SaveScreenshot(const std::filesystem::path& path) const;

    SDL_Window* window() const { return m_window; }
    int drawableWidth() const { return m_drawableWidth; }
    int drawableHeight() const { return m_drawableHeight; }
    // The GL renderer string of the driver (for example "llvmpipe (LLVM 15.0.6, 256 bits)").
    const std::string& rendererName() const { return m_rendererName; }
    const GlRenderer& renderer() const { return *m_renderer; }

private:
    explicit WindowBackend(std::int32_t seed);
    bool PumpEvents();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<SdlInput> m_sdlInput;
    std::filesystem::path m_screenshotPath;
    std::unique_ptr<SdlAudioOutput> m_audioOutput;
    std::unique_ptr<ImGuiLayer> m_debugGui;
    std::string m_rendererName;
    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
};

}  // namespace engine
