#pragma once

#include <string_view>

// The transport's addresses, special client ids and internal message ids.
namespace KxMultiplayer::NetIds {

inline constexpr std::string_view kBroadcast = "broadcast";
inline constexpr std::string_view kHost = "host";
inline constexpr std::string_view kPlayerLocal = "playerLocal";
inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kClientIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Internal messages: the Base64 text of their names.
inline constexpr std::string_view kSendClientId = "U2VuZENsaWVudElk";
inline constexpr std::string_view kConnectedClientList = "Q29ubmVjdGVkQ2xpZW50TGlzdA==";
inline constexpr std::string_view kPeerClientConnection = "UGVlckNsaWVudENvbm5lY3Rpb24=";
inline constexpr std::string_view kSendPeerClientDisconnection = "U2VuZFBlZXJDbGllbnREaXNjb25uZWN0aW9u";

}  // namespace KxMultiplayer::NetIds
