/*
 * Serialises numbers, flags, strings and raw bytes by appending them to a vector the caller owns.
 * Nothing marks types or field boundaries, so a ByteReader must ask for the same values in the
 * same order.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Appends little-endian values to a byte buffer. Strings carry their UTF-8 byte length as an
// unsigned 7-bit-group varint (a length of 300 is AC 02).
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void U8(std::uint8_t value) { m_out.push_back(value); }
    template <class T>
        requires std::is_arithmetic_v<T>
    void Put(T value) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
        m_out.insert(m_out.end(), bytes, bytes + sizeof(T));
    }
    void Bool(bool value) { U8(value ? 1 : 0); }
    // Sends the lowest seven bits first, and the high bit of a byte says that another follows.
    // Zero still takes one byte, and the largest value takes five.
    void VarUInt(std::uint32_t value) {
        while (value >= 0x80) {
            U8(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        U8(static_cast<std::uint8_t>(value));
    }
    void String(std::string_view text) {
        VarUInt(static_cast<std::uint32_t>(text.size()));
        Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    void Bytes(std::span<const std::uint8_t> bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

private:
    // Held by reference, so the vector must outlive the writer.
    std::vector<std::uint8_t>& m_out;
};

}  // namespace engine
