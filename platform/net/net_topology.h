#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class NetQos : std::uint8_t { Reliable, Unreliable };

// The channels of every connection of a socket; a channel's id is its index.
struct NetConnectionConfig {
    std::vector<NetQos> channels;

    std::uint8_t AddChannel(const NetQos qos) {
        channels.push_back(qos);
        return static_cast<std::uint8_t>(channels.size() - 1);
    }
};

// How a socket is opened.
struct NetTopology {
    NetConnectionConfig config;
    int maxConnections = 16;
    // Interface the socket binds to; empty means every interface.
    std::string bindAddress;
};

// Simulated delay added to every packet a socket sends: uniform in minMs..maxMs.
struct NetLatency {
    bool enabled = false;
    int minMs = 40;
    int maxMs = 120;
};

}  // namespace platform
