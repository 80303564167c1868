// The Base64 decoder (key and IV settings) on arbitrary text: no crash, and what it accepts
// is the one canonical encoding of what it returns.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = engine::Base64::Decode(text)) {
        if (engine::Base64::Encode(*bytes) != text) __builtin_trap();
    }
    return 0;
}
