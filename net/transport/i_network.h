#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KxMultiplayer {

class INetworkEntity;

// The race's peer transport as the session, the rules and the replication see it.
class INetwork {
public:
    virtual ~INetwork() = default;

    virtual bool isConnected() const = 0;
    virtual const std::vector<std::string>& connectedClients() const = 0;
    // The registered entities in registration order.
    virtual std::vector<INetworkEntity*> listeners() const = 0;
    virtual void SetListeners(const std::vector<INetworkEntity*>& entities) = 0;
    // Appends the entity unless it is already registered; false when it was.
    virtual bool AddListener(INetworkEntity& entity) = 0;
    // False when the entity was not registered.
    virtual bool RemoveListener(INetworkEntity& entity) = 0;
    virtual std::string_view localClientId() const = 0;
    virtual bool isHost() const = 0;
    virtual void SetIsHost(bool isHost) = 0;

    virtual void Init() = 0;
    // Returns the bytes handed to the transport; 0 when the frame was dropped or refused.
    virtual int Send(std::string_view messageId, std::span<const std::uint8_t> data, bool reliable,
                     std::string_view destination) = 0;
    virtual void Disconnect() = 0;
    virtual void Connect(std::string_view address, int port) = 0;
};

}  // namespace KxMultiplayer
