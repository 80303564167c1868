// Received transport bytes on arbitrary input: the frame parser and the client-list parser
// never crash, and a frame that parses encodes into bytes that parse to the same fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/transport/client_list_message.h"
#include "net/transport/frame.h"

namespace {

bool SameFields(const KxMultiplayer::Frame& left, const KxMultiplayer::Frame& right) {
    return left.sender == right.sender && left.destination == right.destination &&
           left.messageId == right.messageId &&
           std::equal(left.payload.begin(), left.payload.end(), right.payload.begin(), right.payload.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const KxMultiplayer::FrameDecode decoded = KxMultiplayer::DecodeFrame(std::span(data, size));
    if (decoded.error != KxMultiplayer::WireError::None) return 0;

    std::vector<std::uint8_t> encoded;
    // Overlong length groups may make the input longer than the re-encoding, never shorter.
    if (!KxMultiplayer::EncodeFrame(decoded.frame, encoded) || encoded.size() > size) __builtin_trap();
    const KxMultiplayer::FrameDecode again = KxMultiplayer::DecodeFrame(encoded);
    if (again.error != KxMultiplayer::WireError::None || !SameFields(decoded.frame, again.frame)) __builtin_trap();

    std::vector<std::string> ids;
    if (KxMultiplayer::ReadClientList(decoded.frame.payload, ids) == KxMultiplayer::WireError::None) {
        std::vector<std::uint8_t> list;
        KxMultiplayer::WriteClientList(ids, list);
        std::vector<std::string> reread;
        if (KxMultiplayer::ReadClientList(list, reread) != KxMultiplayer::WireError::None || reread != ids) {
            __builtin_trap();
        }
    }
    return 0;
}
