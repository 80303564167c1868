/*
 * Decodes the fields that need more than a fixed-size read: truth values, 7-bit lengths, strings
 * and raw byte runs. Failures go through Fail, and the caller gets a zero or empty value in place
 * of the field.
 */
#include "net/codec/binary_reader.h"

namespace KxMultiplayer {

namespace {

// A length refused after all five 7-bit groups were read does not fit 32 bits; one refused
// earlier ran out of bytes.
constexpr std::size_t kMaxLengthGroups = 5;

}  // namespace

bool BinaryReader::ReadBool() {
    const std::uint8_t value = ReadUInt8();
    if (value > 1) Fail(WireError::BadBool);
    return ok() && value == 1;
}

std::uint32_t BinaryReader::Read7BitLength() {
    if (!ok()) return 0;
    const std::size_t start = m_in.position();
    const std::optional<std::uint32_t> length = m_in.VarUInt();
    if (length) return *length;
    // The bytes consumed choose the error: a position moved by 2 gives Truncated, one moved by 5
    // gives BadLength.
    Fail(m_in.position() - start == kMaxLengthGroups ? WireError::BadLength : WireError::Truncated);
    return 0;
}

std::string_view BinaryReader::ReadStringView() {
    const std::uint32_t length = Read7BitLength();
    if (!ok()) return {};
    const std::optional<std::span<const std::uint8_t>> bytes = m_in.Bytes(length);
    if (!bytes) {
        // The length was read whole and only the text is short, hence an error of its own instead
        // of Truncated.
        Fail(WireError::StringPastEnd);
        return {};
    }
    return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(const std::size_t count) {
    if (!ok()) return {};
    const std::optional<std::span<const std::uint8_t>> bytes = m_in.Bytes(count);
    if (!bytes) Fail(WireError::Truncated);
    return bytes.value_or(std::span<const std::uint8_t>{});
}

void BinaryReader::Fail(const WireError error) {
    // Keeps the first error, since later ones may only follow from it.
    if (ok()) m_error = error;
}

}  // namespace KxMultiplayer
