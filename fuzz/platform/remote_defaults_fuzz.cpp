// The remote-configuration defaults file reader on arbitrary text: no crash, a refused file
// names its fault, and every key of an accepted file is found once, holding its own value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/remote_config/remote_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::RemoteDefaultsParse parse = platform::ParseRemoteDefaults(text);
    if (!parse.defaults) {
        if (parse.error.empty()) __builtin_trap();
        return 0;
    }
    for (const platform::RemoteDefault& entry : *parse.defaults) {
        if (platform::FindRemoteDefault(*parse.defaults, entry.key) != &entry) __builtin_trap();
        (void)platform::RemoteValueText(entry.value);
    }
    return 0;
}
