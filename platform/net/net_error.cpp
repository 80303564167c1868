/*
 * Maps each transport error to fixed text; the views point at string literals, so they never
 * expire.
 */
#include "platform/net/net_error.h"

namespace platform {

std::string_view NetErrorName(const NetError error) {
    switch (error) {
        case NetError::Ok: return "Ok";
        case NetError::NotInitialized: return "NotInitialized";
        case NetError::WrongHost: return "WrongHost";
        case NetError::WrongConnection: return "WrongConnection";
        case NetError::WrongChannel: return "WrongChannel";
        case NetError::NoResources: return "NoResources";
        case NetError::MessageTooLong: return "MessageTooLong";
        case NetError::BadAddress: return "BadAddress";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

}  // namespace platform
