#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/codec/wire_error.h"

namespace KxMultiplayer {

// Reads the fields that BinaryWriter writes, checking every length against the bytes left. The
// first failure sticks: later reads return zero values and error() names what went wrong, so a
// message is read whole and checked once. Views returned point into the bytes being read.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t ReadUInt8();
    std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadUInt8()); }
    bool ReadBool();
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    float ReadFloat();
    double ReadDouble();
    std::uint32_t Read7BitLength();
    std::string_view ReadStringView();
    std::string ReadString() { return std::string(ReadStringView()); }
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    bool ok() const { return m_error == WireError::None; }
    WireError error() const { return m_error; }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

private:
    std::uint64_t ReadLittleEndian(int bytes);
    void Fail(WireError error);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    WireError m_error = WireError::None;
};

}  // namespace KxMultiplayer
