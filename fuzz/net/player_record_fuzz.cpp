// Received player records on arbitrary input: both readers never crash, and a record that the
// plain reader takes writes bytes that read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "net/records/network_player_info.h"

namespace {

NetworkPlayerInfo Blank() { return NetworkPlayerInfo("", "", BoardType{}, CharacterType{}); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes choose the flags, as the carrying message states them.
    std::uint32_t rawFlags = 0xFFFF;
    if (size >= 4) {
        std::memcpy(&rawFlags, data, 4);
        data += 4;
        size -= 4;
    }
    const auto flags = static_cast<NetworkPlayerDataFlags>(rawFlags);
    const std::span<const std::uint8_t> bytes(data, size);

    NetworkPlayerInfo safe = Blank();
    safe.DeserializeSafe(flags, bytes);
    const std::vector<std::uint8_t> safeBytes = safe.Serialize(flags);
    NetworkPlayerInfo safeAgain = Blank();
    if (!safeAgain.DeserializeUnsafe(flags, safeBytes) || safeAgain.Serialize(flags) != safeBytes) __builtin_trap();

    NetworkPlayerInfo plain = Blank();
    if (!plain.DeserializeUnsafe(flags, bytes)) return 0;
    const std::vector<std::uint8_t> written = plain.Serialize(flags);
    NetworkPlayerInfo again = Blank();
    if (!again.DeserializeUnsafe(flags, written) || again.Serialize(flags) != written) __builtin_trap();
    return 0;
}
