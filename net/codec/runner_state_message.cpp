/*
 * Builds and parses the runner state message, whose entry list can still grow after the body is
 * written. WriteRunnerStateBody returns the offset of the count, and AppendRunnerStateEntry raises
 * that count in place and adds the entry at the end of the buffer, so nothing else may follow the
 * entries. The parser starts at the kind byte and returns entries that view the caller's bytes,
 * which must outlive the result.
 */
#include "net/codec/runner_state_message.h"

#include <cstring>

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

namespace {

// Tests a block by reading through it. With both strings empty the smallest block that passes is 1
// + 1 + 22 = 24 bytes. The reader sees only this entry's span, so a string length cannot reach
// into the next entry.
bool IsStateBlock(const std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    reader.ReadStringView();
    reader.ReadStringView();
    reader.ReadBytes(RunnerStateMessage::kStateBlockFixedBytes);
    return reader.ok();
}

}  // namespace

std::size_t WriteRunnerStateBody(const RunnerStateMessage& message, std::vector<std::uint8_t>& out) {
    BinaryWriter writer(out);
    writer.WriteFloat(message.z);
    writer.WriteFloat(message.y);
    writer.WriteFloat(message.distance);
    writer.WriteFloat(message.lane);
    writer.WriteFloat(message.speed);
    writer.WriteBool(message.crouching);
    writer.WriteBool(message.grounded);
    writer.WriteBool(message.jump);
    // Counted from the start of out: after 9 header bytes, five floats and three flags it is 9 +
    // 20 + 3 = 32.
    const std::size_t countOffset = out.size();
    // Starts at 0 because each append below adds 1; writing the final count here would count the
    // entries twice.
    writer.WriteInt32(0);
    for (const RunnerStateMessage::Entry& entry : message.entries) {
        AppendRunnerStateEntry(entry.id, entry.state, countOffset, out);
    }
    return countOffset;
}

void AppendRunnerStateEntry(const std::string_view id, const std::span<const std::uint8_t> state,
                            const std::size_t countOffset, std::vector<std::uint8_t>& out) {
    std::int32_t count = 0;
    // The count is found by offset because growing the vector can move its storage, and copied
    // with memcpy because it may not be aligned.
    std::memcpy(&count, out.data() + countOffset, sizeof(count));
    ++count;
    std::memcpy(out.data() + countOffset, &count, sizeof(count));
    BinaryWriter writer(out);
    writer.WriteString(id);
    writer.WriteInt32(static_cast<std::int32_t>(state.size()));
    writer.WriteBytes(state);
}

std::optional<RunnerStateMessage> ParseRunnerStateMessage(const std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    if (reader.ReadUInt8() != RunnerStateMessage::kKind) return std::nullopt;
    RunnerStateMessage message;
    message.number = reader.ReadUInt32();
    message.senderTime = reader.ReadFloat();
    message.z = reader.ReadFloat();
    message.y = reader.ReadFloat();
    message.distance = reader.ReadFloat();
    message.lane = reader.ReadFloat();
    message.speed = reader.ReadFloat();
    // Any nonzero flag byte counts as true here, whereas ReadBool fails on values above 1.
    message.crouching = reader.ReadUInt8() != 0;
    message.grounded = reader.ReadUInt8() != 0;
    message.jump = reader.ReadUInt8() != 0;
    const std::int32_t count = reader.ReadInt32();
    if (!reader.ok() || count < 0) return std::nullopt;
    // Each entry takes at least a one-byte id length and a four-byte state length.
    if (static_cast<std::size_t>(count) > reader.remaining() / 5) return std::nullopt;
    // By now the count is bounded by the bytes left, so a huge claimed count cannot cause a huge
    // allocation; 12 bytes left admit at most 2 entries.
    message.entries.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view id = reader.ReadStringView();
        const std::int32_t length = reader.ReadInt32();
        // The sign is tested before the cast, which would turn a negative length into a very large
        // size.
        if (!reader.ok() || length < 0 || static_cast<std::size_t>(length) > reader.remaining()) return std::nullopt;
        const std::span<const std::uint8_t> state = reader.ReadBytes(static_cast<std::size_t>(length));
        if (!IsStateBlock(state)) return std::nullopt;
        message.entries.push_back({id, state});
    }
    if (!reader.ok()) return std::nullopt;
    return message;
}

}  // namespace KxMultiplayer
