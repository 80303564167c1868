#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace KxMultiplayer {

// Everything that sends or receives race messages: the transport offers each received frame
// to every registered entity, and those whose filter takes it get the payload. Views passed in
// are valid for the duration of the call only.
class INetworkEntity {
public:
    virtual ~INetworkEntity() = default;

    virtual std::string_view sharedMessageId() const = 0;
    virtual bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) = 0;
    virtual void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) = 0;
    // A client id became known (the local one included).
    virtual void OnNetworkConnected(std::string_view clientId) = 0;
    virtual void OnNetworkDisconnected(std::string_view clientId) = 0;
};

}  // namespace KxMultiplayer
