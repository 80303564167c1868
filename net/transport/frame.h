#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/codec/wire_error.h"

namespace KxMultiplayer {

// One transport message: sender client id, destination and message id as strings, an
// unsigned 16-bit payload length and the payload. A whole frame fits the receive buffer.
struct Frame {
    static constexpr std::size_t kMaxSize = 4096;

    std::string_view sender;
    std::string_view destination;
    std::string_view messageId;
    std::span<const std::uint8_t> payload;
};

struct FrameDecode {
    WireError error = WireError::None;
    // Views into the decoded bytes; meaningful only without error.
    Frame frame;
};

// Bytes the encoded frame takes.
std::size_t FrameSize(const Frame& frame);

// Appends the frame to `out`; refuses (false, `out` untouched) a frame over Frame::kMaxSize, so
// the 16-bit length never wraps.
bool EncodeFrame(const Frame& frame, std::vector<std::uint8_t>& out);

// Bytes after the payload are ignored.
FrameDecode DecodeFrame(std::span<const std::uint8_t> bytes);

}  // namespace KxMultiplayer
