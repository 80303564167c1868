// "server.cfg" texts on arbitrary input: parsing never crashes and gives the same settings
// every time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "net/server/game_lift_server_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameLiftServerConfig::Values values = GameLiftServerConfig::Parse(text);
    if (!(GameLiftServerConfig::Parse(text) == values)) __builtin_trap();
    return 0;
}
