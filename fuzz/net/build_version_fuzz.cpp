// Version texts of remote configuration on arbitrary input: reading never crashes, a refused
// text changes nothing, and a taken one writes a text that reads back to the same version.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/session/multiplayer_build_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MultiplayerBuildVersion version(103, {1, 2});
    const std::string before = version.Serialize();
    if (!version.Deserialize(text)) {
        if (version.Serialize() != before) __builtin_trap();
        return 0;
    }
    const std::string written = version.Serialize();
    MultiplayerBuildVersion again(0);
    if (!again.Deserialize(written) || again.Serialize() != written) __builtin_trap();
    return 0;
}
