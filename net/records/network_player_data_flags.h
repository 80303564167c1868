/*
 * Gives each field of a player record its own bit, with operators to combine and test them. A new
 * field needs the next bit, 65536, and a wider All103.
 */
#pragma once

#include <cstdint>

// One bit per field of a player record: the fields a message carries.
enum class NetworkPlayerDataFlags : std::uint32_t {
    None = 0,
    ID = 1,
    PlayerName = 2,
    PlayerIndex = 4,
    LastHeardFromTime = 8,
    LastHeardFromDeltaTime = 16,
    Status = 32,
    BoardType = 64,
    CharacterType = 128,
    EquippedPickups = 256,
    PlayerCustomization = 512,
    PlayerPosition = 1024,
    GameStartTimeStamp = 2048,
    ClientSessionId = 4096,
    Country = 8192,
    GameVersion = 16384,
    IsBot = 32768,
    // The 16 field bits together, 1 + 2 + 4 up to 32768.
    All103 = 65535,
};

constexpr NetworkPlayerDataFlags operator|(const NetworkPlayerDataFlags left, const NetworkPlayerDataFlags right) {
    return static_cast<NetworkPlayerDataFlags>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

constexpr NetworkPlayerDataFlags operator&(const NetworkPlayerDataFlags left, const NetworkPlayerDataFlags right) {
    return static_cast<NetworkPlayerDataFlags>(static_cast<std::uint32_t>(left) & static_cast<std::uint32_t>(right));
}

// Flips all 32 bits, also the upper 16 that no field uses, so the result suits masking with &.
constexpr NetworkPlayerDataFlags operator~(const NetworkPlayerDataFlags flags) {
    return static_cast<NetworkPlayerDataFlags>(~static_cast<std::uint32_t>(flags));
}

// True when every bit of `bits` is set in `flags`.
constexpr bool HasFlags(const NetworkPlayerDataFlags flags, const NetworkPlayerDataFlags bits) {
    // Asking for ID and Status (33) of flags 1 gives 1 and fails; asking for None succeeds with
    // any flags.
    return (flags & bits) == bits;
}
