#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/net/net_error.h"

namespace platform {

enum class NetEventType { Nothing, Data, Connect, Disconnect };

// One polled transport event. For Data the bytes are in the caller's buffer; a packet larger
// than that buffer is reported as Data with MessageTooLong, its full size and nothing copied.
struct NetEvent {
    NetEventType type = NetEventType::Nothing;
    int connectionId = -1;
    std::uint8_t channelId = 0;
    std::size_t size = 0;
    NetError error = NetError::Ok;
};

}  // namespace platform
