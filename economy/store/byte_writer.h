#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace KxLib::Store {

// Little-endian binary output: 32-bit integers, and strings as their UTF-8 byte length in
// 7-bit groups (lowest first, top bit set on all but the last byte) followed by the bytes.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity);

    void WriteInt32(std::int32_t value);
    void WriteString(std::string_view text);

    // The bytes WriteString puts out for the text.
    static std::size_t StringSize(std::string_view text);

    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    void Write7BitLength(std::uint32_t length);

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace KxLib::Store
