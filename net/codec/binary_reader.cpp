#include "net/codec/binary_reader.h"

#include <bit>

namespace KxMultiplayer {

namespace {

// Five 7-bit groups carry 35 bits; the last may add only the top 4 of a 32-bit value.
constexpr int kMaxLengthGroups = 5;
constexpr std::uint8_t kLastGroupLimit = 0x0F;

}  // namespace

std::uint8_t BinaryReader::ReadUInt8() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }

bool BinaryReader::ReadBool() {
    const std::uint8_t value = ReadUInt8();
    if (value > 1) Fail(WireError::BadBool);
    return ok() && value == 1;
}

float BinaryReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }

std::uint32_t BinaryReader::Read7BitLength() {
    std::uint32_t length = 0;
    for (int group = 0; group < kMaxLengthGroups; ++group) {
        if (!ok()) return 0;
        if (remaining() == 0) {
            Fail(WireError::Truncated);
            return 0;
        }
        const std::uint8_t byte = m_bytes[m_position++];
        if (group == kMaxLengthGroups - 1 && byte > kLastGroupLimit) {
            Fail(WireError::BadLength);
            return 0;
        }
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) return length;
    }
    return 0;
}

std::string_view BinaryReader::ReadStringView() {
    const std::uint32_t length = Read7BitLength();
    if (!ok()) return {};
    if (length > remaining()) {
        Fail(WireError::StringPastEnd);
        return {};
    }
    const auto* const start = reinterpret_cast<const char*>(m_bytes.data() + m_position);
    m_position += length;
    return {start, length};
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(const std::size_t count) {
    if (!ok()) return {};
    if (count > remaining()) {
        Fail(WireError::Truncated);
        return {};
    }
    const auto bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

std::uint64_t BinaryReader::ReadLittleEndian(const int bytes) {
    if (!ok()) return 0;
    if (static_cast<std::size_t>(bytes) > remaining()) {
        Fail(WireError::Truncated);
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(m_bytes[m_position + i]) << (8 * i);
    m_position += static_cast<std::size_t>(bytes);
    return value;
}

void BinaryReader::Fail(const WireError error) {
    if (ok()) m_error = error;
}

}  // namespace KxMultiplayer
