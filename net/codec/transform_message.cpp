/*
 * Encodes and decodes a pose change in which only flagged parts take up bytes. The flags go out
 * before the floats because the parser needs them to know which reads to make, and both functions
 * test them in the same order.
 */
#include "net/codec/transform_message.h"

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

namespace {

// N follows from the array, so one loop serves the three floats of position and scale and the four
// of rotation.
template <std::size_t N>
void WriteTransformFloats(BinaryWriter& writer, const std::array<float, N>& values) {
    for (const float value : values) writer.WriteFloat(value);
}

template <std::size_t N>
void ReadTransformFloats(BinaryReader& reader, std::array<float, N>& values) {
    for (float& value : values) value = reader.ReadFloat();
}

}  // namespace

void WriteTransformMessage(const TransformMessage& message, std::vector<std::uint8_t>& out) {
    BinaryWriter writer(out);
    writer.WriteInt32(message.number);
    writer.WriteUInt8(message.parts);
    // For parts = 5, position and scale, the message takes 4 + 1 + 12 + 12 = 29 bytes; for 0 it
    // takes 5.
    if (message.parts & TransformMessage::Position) WriteTransformFloats(writer, message.position);
    if (message.parts & TransformMessage::Rotation) WriteTransformFloats(writer, message.rotation);
    if (message.parts & TransformMessage::Scale) WriteTransformFloats(writer, message.scale);
}

std::optional<TransformMessage> ParseTransformMessage(const std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    TransformMessage message;
    message.number = reader.ReadInt32();
    message.parts = reader.ReadUInt8();
    // Parts without a flag keep their zeros, which mean absent and not a value of zero, so users
    // of the message must look at parts first.
    if (message.parts & TransformMessage::Position) ReadTransformFloats(reader, message.position);
    if (message.parts & TransformMessage::Rotation) ReadTransformFloats(reader, message.rotation);
    if (message.parts & TransformMessage::Scale) ReadTransformFloats(reader, message.scale);
    if (!reader.ok()) return std::nullopt;
    return message;
}

}  // namespace KxMultiplayer
