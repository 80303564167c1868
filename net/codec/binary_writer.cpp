#include "net/codec/binary_writer.h"

#include <bit>

namespace KxMultiplayer {

void BinaryWriter::WriteFloat(const float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }

void BinaryWriter::WriteDouble(const double value) { WriteUInt64(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::Write7BitLength(std::uint32_t length) {
    while (length >= 0x80) {
        WriteUInt8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteUInt8(static_cast<std::uint8_t>(length));
}

void BinaryWriter::WriteString(const std::string_view text) {
    Write7BitLength(static_cast<std::uint32_t>(text.size()));
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    m_out.insert(m_out.end(), bytes, bytes + text.size());
}

std::size_t BinaryWriter::StringSize(std::size_t byteLength) {
    std::size_t lengthBytes = 1;
    for (std::size_t rest = byteLength; rest >= 0x80; rest >>= 7) ++lengthBytes;
    return lengthBytes + byteLength;
}

void BinaryWriter::WriteLittleEndian(const std::uint64_t value, const int bytes) {
    for (int i = 0; i < bytes; ++i) m_out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace KxMultiplayer
