/*
 * Turns a frame into bytes and back. Both directions handle the fields in the same order, so a
 * change to one needs the same change in the other. Decoding copies nothing: the result points
 * into the input, which has to outlive it.
 */
#include "net/transport/frame.h"

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

namespace {

constexpr std::size_t kLengthFieldSize = 2;

}  // namespace

std::size_t FrameSize(const Frame& frame) {
    return BinaryWriter::StringSize(frame.sender.size()) + BinaryWriter::StringSize(frame.destination.size()) +
           BinaryWriter::StringSize(frame.messageId.size()) + kLengthFieldSize + frame.payload.size();
}

bool EncodeFrame(const Frame& frame, std::vector<std::uint8_t>& out) {
    // Tested before the first write. A payload of 4096 bytes is refused, since the length field
    // alone brings it to 4098.
    if (FrameSize(frame) > Frame::kMaxSize) return false;
    BinaryWriter writer(out);
    writer.WriteString(frame.sender);
    writer.WriteString(frame.destination);
    writer.WriteString(frame.messageId);
    writer.WriteUInt16(static_cast<std::uint16_t>(frame.payload.size()));
    writer.WriteBytes(frame.payload);
    return true;
}

FrameDecode DecodeFrame(const std::span<const std::uint8_t> bytes) {
    FrameDecode result;
    if (bytes.size() > Frame::kMaxSize) {
        result.error = WireError::Oversized;
        return result;
    }
    BinaryReader reader(bytes);
    result.frame.sender = reader.ReadStringView();
    result.frame.destination = reader.ReadStringView();
    result.frame.messageId = reader.ReadStringView();
    const std::uint16_t length = reader.ReadUInt16();
    result.frame.payload = reader.ReadBytes(length);
    // Reads are not checked one by one; the reader's error is taken once, after the last.
    result.error = reader.error();
    return result;
}

}  // namespace KxMultiplayer
