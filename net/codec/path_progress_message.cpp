/*
 * Encodes and decodes a progress record as three four-byte fields, in an order both functions must
 * share because nothing in the bytes names a field.
 */
#include "net/codec/path_progress_message.h"

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

void WritePathProgressMessage(const PathProgressMessage& message, std::vector<std::uint8_t>& out) {
    BinaryWriter writer(out);
    writer.WriteUInt32(message.number);
    writer.WriteFloat(message.distance);
    writer.WriteFloat(message.lane);
}

std::optional<PathProgressMessage> ParsePathProgressMessage(const std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    PathProgressMessage message;
    message.number = reader.ReadUInt32();
    message.distance = reader.ReadFloat();
    message.lane = reader.ReadFloat();
    // Checked once after all reads: 8 bytes lack only lane, yet the whole message is refused.
    if (!reader.ok()) return std::nullopt;
    return message;
}

}  // namespace KxMultiplayer
