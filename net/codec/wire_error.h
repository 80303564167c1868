#pragma once

#include <string_view>

namespace KxMultiplayer {

// Why bytes from the wire were refused.
enum class WireError {
    None,
    // A field ends past the end of the bytes.
    Truncated,
    // A string's length runs past the end of the bytes.
    StringPastEnd,
    // A 7-bit length that does not fit 32 bits.
    BadLength,
    // A truth value other than 0 or 1.
    BadBool,
    // More bytes than a frame may have.
    Oversized,
};

inline constexpr int kWireErrorKinds = 6;

std::string_view WireErrorName(WireError error);

}  // namespace KxMultiplayer
