// Keyed packets on arbitrary input: reading never crashes, a failed read keeps nothing, and a
// packet that reads writes back to bytes that read to the same entries.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "race/support/packet_binary_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PacketBinarySerializer packet;
    if (!packet.Deserialize(std::span(data, size))) {
        if (!packet.messages().empty()) __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> written = packet.Serialize();
    PacketBinarySerializer again;
    if (!again.Deserialize(written) || again.messages() != packet.messages()) __builtin_trap();
    return 0;
}
