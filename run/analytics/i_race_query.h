#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/keys/multiplayer_consumable_type.h"

// What the run reports need of the current race without seeing the race's code; the race rules
// install one in their world's services while they live.
class IRaceQuery {
public:
    enum class RulesKind { None, Local, Online };

    virtual ~IRaceQuery() = default;
    // The kind of the current rules: no race, the local party against bots, or an online race.
    virtual RulesKind currentRulesKind() const = 0;
    virtual std::string serverCountry() const = 0;
    // The local player's race position (0 = first), -1 without a local record.
    virtual int localPlace() const = 0;
    // The pickups of the local player's record; empty without one.
    virtual std::vector<MultiplayerConsumableType> localPickups() const = 0;
    // The transport's average round-trip time in milliseconds, 0 without one.
    virtual std::int64_t roundTripTime() const = 0;
};
