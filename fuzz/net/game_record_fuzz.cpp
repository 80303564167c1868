// Received game records on arbitrary input: reading never crashes, a refused record changes
// nothing, and a taken one writes bytes that read back to the same record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/records/network_game_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetworkGameInfo record;
    const std::vector<std::uint8_t> before = record.Serialize();
    if (!record.Deserialize(std::span(data, size))) {
        if (record.Serialize() != before) __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> written = record.Serialize();
    NetworkGameInfo again;
    if (!again.Deserialize(written) || again.Serialize() != written) __builtin_trap();
    return 0;
}
