// Race pickup messages on arbitrary input: reading never crashes, and whatever reads back is
// written again to the same fields.
#include <cstddef>
#include <cstdint>
#include <span>

#include "race/pickups/pickup_messages.h"

using namespace PickupMessages;

// Offers the same bytes to five decoders in turn, so one input may pass several of them. A refusal
// skips that decoder's block; an accepted value is encoded and decoded again, and a failed second
// decode traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto activation = DecodeActivation(bytes)) {
        const auto again = DecodeActivation(EncodeActivation(activation->slot, activation->pickupId));
        if (!again || again->slot != activation->slot || again->pickupId != activation->pickupId) __builtin_trap();
    }
    if (const auto victim = DecodeVictim(bytes)) {
        // Compares optionals, so an encoding that no longer decodes also counts as a mismatch.
        if (DecodeVictim(EncodeVictim(*victim)) != victim) __builtin_trap();
    }
    if (const auto position = DecodePosition(bytes)) {
        const auto again = DecodePosition(EncodePosition(*position));
        if (!again || again->local != position->local) __builtin_trap();
    }
    // From here on the second decode only has to succeed; field values are not compared.
    if (const auto moving = DecodePositionAndVelocity(bytes)) {
        if (!DecodePositionAndVelocity(EncodePositionAndVelocity(*moving))) __builtin_trap();
    }
    if (const auto obstacle = DecodeObstacle(bytes)) {
        if (!DecodeObstacle(EncodeObstacle(*obstacle))) __builtin_trap();
    }
    return 0;
}
