#pragma once

#include <string_view>

namespace platform {

// Outcome of a transport operation.
enum class NetError {
    Ok,
    NotInitialized,
    WrongHost,
    WrongConnection,
    WrongChannel,
    NoResources,
    MessageTooLong,
    BadAddress,
};

// The enumerator's own name ("WrongHost"), for log lines.
std::string_view NetErrorName(NetError error);

}  // namespace platform
