#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace KxMultiplayer {

// Appends race-message fields to a caller-owned byte vector: little-endian integers, IEEE 754
// floats, truth values as one byte, strings as an unsigned LEB128 byte length and UTF-8 bytes.
// Reusing a cleared vector keeps its capacity, so steady-state writing allocates nothing.
class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void WriteUInt8(std::uint8_t value) { m_out.push_back(value); }
    void WriteInt8(std::int8_t value) { WriteUInt8(static_cast<std::uint8_t>(value)); }
    void WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void Write7BitLength(std::uint32_t length);
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

    // Bytes of a string field holding `byteLength` bytes of text.
    static std::size_t StringSize(std::size_t byteLength);

private:
    void WriteLittleEndian(std::uint64_t value, int bytes);

    std::vector<std::uint8_t>& m_out;
};

}  // namespace KxMultiplayer
