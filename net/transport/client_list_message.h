#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/codec/wire_error.h"

namespace KxMultiplayer {

// The ConnectedClientList payload: an int32 count, then that many client id strings.
void WriteClientList(const std::vector<std::string>& ids, std::vector<std::uint8_t>& out);

// Replaces `ids` with the list read; a negative count, or one the bytes cannot hold, is refused.
WireError ReadClientList(std::span<const std::uint8_t> payload, std::vector<std::string>& ids);

}  // namespace KxMultiplayer
