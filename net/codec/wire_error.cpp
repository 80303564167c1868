/*
 * Gives each refusal reason a short readable phrase.
 */
#include "net/codec/wire_error.h"

namespace KxMultiplayer {

std::string_view WireErrorName(const WireError error) {
    // Has no default label, so compilers that warn about unhandled enumerators can point out a new
    // one.
    switch (error) {
        case WireError::None: return "none";
        case WireError::Truncated: return "shorter than its fields";
        case WireError::StringPastEnd: return "string length past the end";
        case WireError::BadLength: return "malformed length";
        case WireError::BadBool: return "truth value not 0 or 1";
        case WireError::Oversized: return "larger than the receive buffer";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

}  // namespace KxMultiplayer
