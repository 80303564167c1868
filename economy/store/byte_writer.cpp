/*
 * Appends integers and length-prefixed strings to one growing buffer. StringSize counts the same
 * groups that Write7BitLength puts out, so a change to one must be made in the other.
 */
#include "economy/store/byte_writer.h"

#include <utility>

namespace KxLib::Store {

ByteWriter::ByteWriter(const std::size_t capacity) { m_bytes.reserve(capacity); }

void ByteWriter::WriteInt32(const std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::WriteString(const std::string_view text) {
    Write7BitLength(static_cast<std::uint32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

std::size_t ByteWriter::StringSize(const std::string_view text) {
    std::size_t groups = 1;
    // A text of 200 bytes leaves 1 after the first shift, so it takes two length bytes and 202
    // bytes in all.
    for (std::size_t rest = text.size() >> 7; rest != 0; rest >>= 7) ++groups;
    return groups + text.size();
}

void ByteWriter::Write7BitLength(std::uint32_t length) {
    while (length >= 0x80) {
        // The cast keeps the low eight bits: a length of 300 puts out AC, then 02 after the shift.
        m_bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(length));
}

}  // namespace KxLib::Store
