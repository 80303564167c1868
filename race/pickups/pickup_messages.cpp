/*
 * Turns pickup messages into bytes and back. Each encoder writes a kind byte and then its fields
 * through Padded, which fills the rest of the buffer with zeros. Each decoder checks the kind byte
 * through After, reads the fields in the order they were written and gives none if a read failed.
 * A change of field order or type therefore has to be made in both halves of a pair, and on all
 * peers at once. Decoders do not look at bytes left after the last field, so padding passes
 * unnoticed.
 */
#include "race/pickups/pickup_messages.h"

#include <algorithm>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "race/pickups/pickup_texts.h"

namespace PickupMessages {

namespace {

using KxMultiplayer::BinaryReader;
using KxMultiplayer::BinaryWriter;

constexpr std::size_t kBareBytes = 2;
// One kind byte and one four-byte float, which leaves no padding.
constexpr std::size_t kInitializeBytes = 5;
constexpr std::size_t kPositionBytes = 23;
// The kind byte, the time and two vectors take 1 + 4 + 12 + 12 = 29 bytes, so two zeros follow.
constexpr std::size_t kPositionAndVelocityBytes = 31;
// The kind byte and one vector take 13 bytes, so one zero follows.
constexpr std::size_t kObstacleBytes = 14;

// Writes the fields, then pads with zeros to `size` bytes (never cuts what was written).
template <class Fields>
std::vector<std::uint8_t> Padded(const std::size_t size, const Fields& fields) {
    std::vector<std::uint8_t> out;
    out.reserve(size);
    BinaryWriter writer(out);
    fields(writer);
    // Only grows the buffer: when the fields need more than `size`, the message is simply longer.
    // A caller with a hard limit has to check it beforehand, as the bounded EncodeVictim does.
    if (out.size() < size) out.resize(size, 0);
    return out;
}

void WriteVector(BinaryWriter& writer, const engine::Vector3& value) {
    writer.WriteFloat(value.x);
    writer.WriteFloat(value.y);
    writer.WriteFloat(value.z);
}

engine::Vector3 ReadVector(BinaryReader& reader) {
    // The reads go into locals one by one to keep the order x, y, z that WriteVector uses; as
    // plain function arguments they could run in any order.
    const float x = reader.ReadFloat();
    const float y = reader.ReadFloat();
    const float z = reader.ReadFloat();
    return {x, y, z};
}

// A reader past the kind byte when the data starts with `kind`.
std::optional<BinaryReader> After(const std::span<const std::uint8_t> data, const std::uint8_t kind) {
    // Empty data is tested first, since data[0] needs at least one byte.
    if (data.empty() || data[0] != kind) return std::nullopt;
    return BinaryReader(data.subspan(1));
}

std::uint8_t Byte(const Kind kind) { return static_cast<std::uint8_t>(kind); }

}  // namespace

std::vector<std::uint8_t> EncodeActivation(const std::int8_t slot, const std::string_view pickupId) {
    // A pickup id of ten bytes gives a buffer of 14.
    return Padded(pickupId.size() + 4, [&](BinaryWriter& writer) {
        writer.WriteUInt8(kActivatePickup);
        writer.WriteInt8(slot);
        writer.WriteString(pickupId);
    });
}

std::optional<Activation> DecodeActivation(const std::span<const std::uint8_t> data) {
    std::optional<BinaryReader> reader = After(data, kActivatePickup);
    if (!reader) return std::nullopt;
    Activation activation;
    activation.slot = reader->ReadInt8();
    // The string carries its own length, so the zeros behind it do not end up in the id.
    activation.pickupId = reader->ReadString();
    // One test after the last read covers all of them; a half-filled Activation is never returned.
    if (!reader->ok()) return std::nullopt;
    return activation;
}

std::optional<std::vector<std::uint8_t>> EncodeVictim(const std::string_view victimId, const std::size_t bufferBytes) {
    // Counts the kind byte and the string with its length field. For a buffer of 19 and a one-byte
    // length field, an id of 17 bytes just fits (1 + 1 + 17), and one of 18 is refused.
    if (1 + BinaryWriter::StringSize(victimId.size()) > bufferBytes) {
        engine::Log::Error(engine::FormatText(PickupTexts::kIdTooLong, {victimId, std::to_string(bufferBytes)}));
        return std::nullopt;
    }
    return Padded(bufferBytes, [&](BinaryWriter& writer) {
        writer.WriteUInt8(Byte(Kind::ActivateOnCharacter));
        writer.WriteString(victimId);
    });
}

std::vector<std::uint8_t> EncodeVictim(const std::string_view victimId) {
    // With a one-byte length field this is exactly the size written, so no padding follows.
    return Padded(victimId.size() + 2, [&](BinaryWriter& writer) {
        writer.WriteUInt8(Byte(Kind::ActivateOnCharacter));
        writer.WriteString(victimId);
    });
}

std::optional<std::string> DecodeVictim(const std::span<const std::uint8_t> data) {
    // Reads the output of both EncodeVictim forms, because the id's end comes from its length
    // field and not from the size of the buffer.
    std::optional<BinaryReader> reader = After(data, Byte(Kind::ActivateOnCharacter));
    if (!reader) return std::nullopt;
    std::string id = reader->ReadString();
    if (!reader->ok()) return std::nullopt;
    return id;
}

std::vector<std::uint8_t> EncodeBare(const Kind kind) {
    // The second byte is padding and is zero for every kind.
    return Padded(kBareBytes, [&](BinaryWriter& writer) { writer.WriteUInt8(Byte(kind)); });
}

std::vector<std::uint8_t> EncodeInitializeTimeStamp(const float localStartTime) {
    return Padded(kInitializeBytes, [&](BinaryWriter& writer) {
        // This kind has the value 0, the same as kActivatePickup, so the first byte alone does not
        // tell this message from the handler's activation.
        writer.WriteUInt8(Byte(Kind::InitializeTimeStamp));
        writer.WriteFloat(localStartTime);
    });
}

std::vector<std::uint8_t> EncodePosition(const Position& message) {
    return Padded(kPositionBytes, [&](BinaryWriter& writer) {
        writer.WriteUInt8(Byte(Kind::SetPosition));
        writer.WriteFloat(message.time);
        // The flag sits between the time and the position; DecodePosition reads it at the same
        // point.
        writer.WriteBool(message.local);
        WriteVector(writer, message.position);
    });
}

std::optional<Position> DecodePosition(const std::span<const std::uint8_t> data) {
    std::optional<BinaryReader> reader = After(data, Byte(Kind::SetPosition));
    if (!reader) return std::nullopt;
    Position message;
    message.time = reader->ReadFloat();
    message.local = reader->ReadBool();
    message.position = ReadVector(*reader);
    if (!reader->ok()) return std::nullopt;
    return message;
}

std::vector<std::uint8_t> EncodePositionAndVelocity(const PositionAndVelocity& message) {
    return Padded(kPositionAndVelocityBytes, [&](BinaryWriter& writer) {
        writer.WriteUInt8(Byte(Kind::SetPositionAndVelocity));
        // There is no local flag here, unlike in the SetPosition message, so the position follows
        // the time directly.
        writer.WriteFloat(message.time);
        WriteVector(writer, message.position);
        WriteVector(writer, message.velocity);
    });
}

std::optional<PositionAndVelocity> DecodePositionAndVelocity(const std::span<const std::uint8_t> data) {
    std::optional<BinaryReader> reader = After(data, Byte(Kind::SetPositionAndVelocity));
    if (!reader) return std::nullopt;
    PositionAndVelocity message;
    message.time = reader->ReadFloat();
    message.position = ReadVector(*reader);
    // Position and velocity have the same layout, so swapping these two reads would still decode
    // without an error but exchange the values.
    message.velocity = ReadVector(*reader);
    if (!reader->ok()) return std::nullopt;
    return message;
}

std::vector<std::uint8_t> EncodeObstacle(const engine::Vector3& position) {
    return Padded(kObstacleBytes, [&](BinaryWriter& writer) {
        writer.WriteUInt8(Byte(Kind::ActivateOnObstacle));
        WriteVector(writer, position);
    });
}

std::optional<engine::Vector3> DecodeObstacle(const std::span<const std::uint8_t> data) {
    std::optional<BinaryReader> reader = After(data, Byte(Kind::ActivateOnObstacle));
    if (!reader) return std::nullopt;
    const engine::Vector3 position = ReadVector(*reader);
    // Data shorter than the kind byte and three floats gives none, not a partly read position.
    if (!reader->ok()) return std::nullopt;
    return position;
}

}  // namespace PickupMessages
