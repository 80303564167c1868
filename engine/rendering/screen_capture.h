#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/service_registry.h"
#include "engine/io/png_image.h"

namespace engine {

// Screenshots of the screen, written as PNG files into the private data folder. A capture asked
// during a frame is written once that frame has been drawn (at the start of the next frame's
// main-thread jobs). The picture comes from the world's source: the window backend sets its last
// drawn frame; headless, where nothing is drawn, it is an opaque black screen of the screen's
// size. One per world (a world service). Main thread only.
class ScreenCapture {
public:
    using Source = std::function<RgbaImage()>;

    // Asks for the screen to be written to the private data folder under `fileName`; a failed
    // write is logged.
    static void CaptureScreenshot(std::string_view fileName);

    void SetSource(Source source) { m_source = std::move(source); }
    RgbaImage Picture() const;
    bool WriteTo(const std::filesystem::path& path) const;

private:
    Source m_source;
};

}  // namespace engine

template <>
struct engine::ServiceDefault<engine::ScreenCapture> {
    using type = engine::ScreenCapture;
};
