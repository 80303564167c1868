#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace KxLib::Store {

// Reads what ByteWriter writes from a fixed span, never past its end. The first failure
// (bytes ending inside a value, a malformed length) stops reading: it is kept as error() and
// every later read fails too.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::optional<std::int32_t> ReadInt32();
    // Ill-formed UTF-8 reads as U+FFFD.
    std::optional<std::string> ReadString();

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

private:
    std::optional<std::uint32_t> Read7BitLength();
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    void Fail(std::string reason);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::string m_error;
};

}  // namespace KxLib::Store
