#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

// The race pickups' wire formats: the handler's activation and the live pickups' messages.
// Fixed-size messages are zero padded to their buffer size; the padding is part of the message.
namespace PickupMessages {

enum class Kind : std::uint8_t {
    InitializeTimeStamp = 0,
    SetPosition = 1,
    SetPositionAndVelocity = 2,
    Destroy = 3,
    ActivateOnCharacter = 101,  // also the bubble's TimeOver
    ActivateOnObstacle = 102,
    ActivateOnOther = 103,
};

// The handler's kind-0 message.
inline constexpr std::uint8_t kActivatePickup = 0;
// The fixed buffers of the mine's and the orb's victim message.
inline constexpr std::size_t kVictimBufferBytes = 19;

struct Activation {
    std::int8_t slot = -1;
    std::string pickupId;
};

struct Position {
    float time = 0.0f;
    bool local = false;
    engine::Vector3 position{0.0f};
};

struct PositionAndVelocity {
    float time = 0.0f;
    engine::Vector3 position{0.0f};
    engine::Vector3 velocity{0.0f};
};

// Kind 0, slot, id, in a buffer of the id's UTF-8 byte length + 4 (larger when the id's length
// field alone needs more).
std::vector<std::uint8_t> EncodeActivation(std::int8_t slot, std::string_view pickupId);
// None for another kind or a short body.
std::optional<Activation> DecodeActivation(std::span<const std::uint8_t> data);

// Kind and victim id in a buffer of `bufferBytes`; none (logged) when they do not fit.
std::optional<std::vector<std::uint8_t>> EncodeVictim(std::string_view victimId, std::size_t bufferBytes);
// Kind and victim id in a buffer of the id's byte length + 2 (larger when the length field needs it).
std::vector<std::uint8_t> EncodeVictim(std::string_view victimId);
// The victim id after the kind byte; none for a short body.
std::optional<std::string> DecodeVictim(std::span<const std::uint8_t> data);

// A kind byte in a 2-byte buffer (Destroy, the bubble's TimeOver).
std::vector<std::uint8_t> EncodeBare(Kind kind);
std::vector<std::uint8_t> EncodeInitializeTimeStamp(float localStartTime);
std::vector<std::uint8_t> EncodePosition(const Position& message);
std::optional<Position> DecodePosition(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> EncodePositionAndVelocity(const PositionAndVelocity& message);
std::optional<PositionAndVelocity> DecodePositionAndVelocity(std::span<const std::uint8_t> data);
// Kind 102 with the rocket's position, 14 bytes.
std::vector<std::uint8_t> EncodeObstacle(const engine::Vector3& position);
std::optional<engine::Vector3> DecodeObstacle(std::span<const std::uint8_t> data);

}  // namespace PickupMessages
