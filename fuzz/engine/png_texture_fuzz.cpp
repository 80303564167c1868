#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/rendering/texture_2d.h"

// Textures come from PNG files of the data folder: any bytes must load or be refused, never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    const auto texture = engine::Texture2D::FromText("fuzz.png", std::string(reinterpret_cast<const char*>(data), size));
    if (texture) (void)texture->GetPixel(texture->width() - 1, texture->height() - 1);
    return 0;
}
