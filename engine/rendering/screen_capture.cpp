/*
 * Queues screenshots on the world's main-thread queue and writes them as PNG, taking the picture
 * from the source or, when none is set, from a black image.
 */
#include "engine/rendering/screen_capture.h"

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/io/paths.h"

namespace engine {

namespace {

constexpr std::uint8_t kOpaque = 255;

RgbaImage BlackScreen() {
    RgbaImage image{.width = Screen::width(), .height = Screen::height(), .pixels = {}};
    // Widened before multiplying, so the byte count is not computed in int.
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    // Alpha is the last of each pixel's four bytes: 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = kOpaque;
    return image;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string_view fileName) {
    World& world = World::Current();
    const std::filesystem::path path = Paths::PersistentDataPath() / std::string(fileName);
    // The path is captured by value, since the caller's string view may be gone when the job runs.
    world.mainThreadQueue().Post([&world, path] { world.services().Get<ScreenCapture>().WriteTo(path); });
}

RgbaImage ScreenCapture::Picture() const { return m_source ? m_source() : BlackScreen(); }

bool ScreenCapture::WriteTo(const std::filesystem::path& path) const {
    const RgbaImage picture = Picture();
    return WritePng(path, picture.width, picture.height, picture.pixels);
}

}  // namespace engine
