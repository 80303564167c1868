/*
 * Turns the animation parameters into nine four-byte fields and back. No tags or lengths separate
 * the fields, so the writer and the parser must keep the same order.
 */
#include "net/codec/armature_message.h"

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

void WriteArmatureMessage(const ArmatureMessage& message, std::vector<std::uint8_t>& out) {
    BinaryWriter writer(out);
    writer.WriteInt32(message.animationId);
    writer.WriteFloat(message.groundState);
    for (const float value : message.movementLocalVelocity) writer.WriteFloat(value);
    writer.WriteFloat(message.verticalPose);
    for (const float value : message.turnLocalVelocity) writer.WriteFloat(value);
}

std::optional<ArmatureMessage> ParseArmatureMessage(const std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    ArmatureMessage message;
    message.animationId = reader.ReadInt32();
    message.groundState = reader.ReadFloat();
    for (float& value : message.movementLocalVelocity) value = reader.ReadFloat();
    message.verticalPose = reader.ReadFloat();
    for (float& value : message.turnLocalVelocity) value = reader.ReadFloat();
    // One check covers all nine reads because the reader's first failure sticks. With 20 bytes,
    // five fields are read, verticalPose fails and the partly filled message is dropped.
    if (!reader.ok()) return std::nullopt;
    return message;
}

}  // namespace KxMultiplayer
