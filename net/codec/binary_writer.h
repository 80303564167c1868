#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/byte_writer.h"

namespace KxMultiplayer {

// Appends race-message fields to a caller-owned byte vector: little-endian integers, IEEE 754
// floats, truth values as one byte, strings as an unsigned LEB128 byte length and UTF-8 bytes.
// Reusing a cleared vector keeps its capacity, so steady-state writing allocates nothing.
class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void WriteUInt8(std::uint8_t value) { m_out.U8(value); }
    void WriteInt8(std::int8_t value) { m_out.Put(value); }
    void WriteBool(bool value) { m_out.Bool(value); }
    void WriteUInt16(std::uint16_t value) { m_out.Put(value); }
    void WriteInt16(std::int16_t value) { m_out.Put(value); }
    void WriteUInt32(std::uint32_t value) { m_out.Put(value); }
    void WriteInt32(std::int32_t value) { m_out.Put(value); }
    void WriteUInt64(std::uint64_t value) { m_out.Put(value); }
    void WriteInt64(std::int64_t value) { m_out.Put(value); }
    void WriteFloat(float value) { m_out.Put(value); }
    void WriteDouble(double value) { m_out.Put(value); }
    void Write7BitLength(std::uint32_t length) { m_out.VarUInt(length); }
    void WriteString(std::string_view text) { m_out.String(text); }
    void WriteBytes(std::span<const std::uint8_t> bytes) { m_out.Bytes(bytes); }

    // Bytes of a string field holding `byteLength` bytes of text.
    static std::size_t StringSize(std::size_t byteLength);

private:
    engine::ByteWriter m_out;
};

}  // namespace KxMultiplayer
