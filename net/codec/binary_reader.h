#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/byte_reader.h"
#include "net/codec/wire_error.h"

namespace KxMultiplayer {

// Reads the fields that BinaryWriter writes, checking every length against the bytes left. The
// first failure sticks: later reads return zero values and error() names what went wrong, so a
// message is read whole and checked once. Views returned point into the bytes being read.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_in(bytes) {}

    std::uint8_t ReadUInt8() { return Read<std::uint8_t>(); }
    std::int8_t ReadInt8() { return Read<std::int8_t>(); }
    bool ReadBool();
    std::uint16_t ReadUInt16() { return Read<std::uint16_t>(); }
    std::int16_t ReadInt16() { return Read<std::int16_t>(); }
    std::uint32_t ReadUInt32() { return Read<std::uint32_t>(); }
    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    std::uint64_t ReadUInt64() { return Read<std::uint64_t>(); }
    std::int64_t ReadInt64() { return Read<std::int64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    std::uint32_t Read7BitLength();
    std::string_view ReadStringView();
    std::string ReadString() { return std::string(ReadStringView()); }
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    bool ok() const { return m_error == WireError::None; }
    WireError error() const { return m_error; }
    std::size_t position() const { return m_in.position(); }
    std::size_t remaining() const { return m_in.remaining(); }

private:
    template <class T>
    T Read() {
        if (!ok()) return T{};
        const std::optional<T> value = m_in.Get<T>();
        if (!value) Fail(WireError::Truncated);
        return value.value_or(T{});
    }
    void Fail(WireError error);

    engine::ByteReader m_in;
    WireError m_error = WireError::None;
};

}  // namespace KxMultiplayer
