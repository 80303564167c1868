/*
 * Decodes little-endian integers and length-prefixed strings from a byte span, moving one shared
 * position forward. Reads check for an earlier failure and for enough remaining bytes before they
 * touch the span. ReadString leaves the check for earlier failures to Read7BitLength.
 */
#include "economy/store/byte_reader.h"

#include <utility>

#include "economy/store/utf8_text.h"

namespace KxLib::Store {

namespace {

// A 32-bit length takes at most five 7-bit groups.
constexpr int kMaxLengthGroups = 5;

}  // namespace

std::optional<std::int32_t> ByteReader::ReadInt32() {
    if (failed()) return std::nullopt;
    if (remaining() < 4) {
        Fail("bytes end inside a 32-bit integer");
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (int index = 0; index < 4; ++index) {
        // The bytes 01 02 00 00 give 0x0201, which is 513. The shifts work on unsigned bits so
        // that the last byte can fill the sign bit.
        bits |= static_cast<std::uint32_t>(m_bytes[m_position + static_cast<std::size_t>(index)]) << (8 * index);
    }
    m_position += 4;
    return static_cast<std::int32_t>(bits);
}

std::optional<std::string> ByteReader::ReadString() {
    const std::optional<std::uint32_t> length = Read7BitLength();
    if (!length) return std::nullopt;
    // The length counts as a signed 32-bit value, so a set top bit means negative.
    if (*length > 0x7FFFFFFFU) {
        Fail("negative string length");
        return std::nullopt;
    }
    // Checked before anything is allocated for it.
    if (*length > remaining()) {
        Fail("bytes end inside a string");
        return std::nullopt;
    }
    std::string text = Utf8Text::Decode(m_bytes.subspan(m_position, *length));
    // Advances by the encoded length, as the decoded text can differ in size once ill-formed bytes
    // are replaced.
    m_position += *length;
    return text;
}

std::optional<std::uint32_t> ByteReader::Read7BitLength() {
    if (failed()) return std::nullopt;
    std::uint32_t length = 0;
    for (int group = 0; group < kMaxLengthGroups; ++group) {
        if (remaining() == 0) {
            Fail("bytes end inside a string length");
            return std::nullopt;
        }
        // The bytes AC 02 give 0x2C plus 2 << 7, which is 44 + 256 = 300.
        const std::uint8_t byte = m_bytes[m_position++];
        // Bits above 32 of the fifth group fall away, as in a 32-bit decoder.
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) return length;
    }
    Fail("string length with more than five 7-bit groups");
    return std::nullopt;
}

// The reason must not be empty, because failed() tells a failure by a non-empty text.
void ByteReader::Fail(std::string reason) { m_error = std::move(reason); }

}  // namespace KxLib::Store
