#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace engine {

// Reads little-endian values from untrusted bytes. Every read checks the remaining length; a
// failed read returns nullopt and latches failed(), and nothing is ever read past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t remaining() const { return m_bytes.size() - m_position; }
    std::size_t position() const { return m_position; }
    bool failed() const { return m_failed; }

    std::optional<std::uint8_t> U8() {
        if (!Need(1)) return std::nullopt;
        return m_bytes[m_position++];
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    std::optional<T> Get() {
        if (!Need(sizeof(T))) return std::nullopt;
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, m_bytes.data() + m_position, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
        m_position += sizeof(T);
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    // At most five 7-bit groups, and no more than 32 bits.
    std::optional<std::uint32_t> VarUInt() {
        std::uint32_t value = 0;
        for (int group = 0; group < 5; ++group) {
            const std::optional<std::uint8_t> byte = U8();
            if (!byte) return std::nullopt;
            if (group == 4 && *byte > 0x0F) return Fail();
            value |= static_cast<std::uint32_t>(*byte & 0x7F) << (7 * group);
            if ((*byte & 0x80) == 0) return value;
        }
        return Fail();
    }
    // The length is checked against the remaining bytes before anything is allocated.
    std::optional<std::string> String() {
        const std::optional<std::uint32_t> length = VarUInt();
        if (!length || !Need(*length)) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_position), *length);
        m_position += *length;
        return text;
    }
    std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count) {
        if (!Need(count)) return std::nullopt;
        const auto bytes = m_bytes.subspan(m_position, count);
        m_position += count;
        return bytes;
    }

private:
    bool Need(std::size_t count) {
        if (!m_failed && count <= remaining()) return true;
        m_failed = true;
        return false;
    }
    std::nullopt_t Fail() {
        m_failed = true;
        return std::nullopt;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

}  // namespace engine
