/*
 * Writes and reads the list of client ids that the host sends to its clients, with the count first
 * so that the reader knows how many strings follow.
 */
#include "net/transport/client_list_message.h"

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

void WriteClientList(const std::vector<std::string>& ids, std::vector<std::uint8_t>& out) {
    BinaryWriter writer(out);
    writer.WriteInt32(static_cast<std::int32_t>(ids.size()));
    for (const std::string& id : ids) writer.WriteString(id);
}

WireError ReadClientList(const std::span<const std::uint8_t> payload, std::vector<std::string>& ids) {
    ids.clear();
    BinaryReader reader(payload);
    const std::int32_t count = reader.ReadInt32();
    if (!reader.ok()) return reader.error();
    // Every string takes at least its one length byte.
    if (count < 0 || static_cast<std::size_t>(count) > reader.remaining()) return WireError::BadLength;
    for (std::int32_t i = 0; i < count && reader.ok(); ++i) ids.push_back(reader.ReadString());
    // A list cut short is dropped whole, so callers get no partial result.
    if (!reader.ok()) ids.clear();
    return reader.error();
}

}  // namespace KxMultiplayer
