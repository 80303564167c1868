#pragma once

#include "foundation/keys/collectable_type.h"

// A timed power-up of a runner, as the in-run screen's timers read it.
class IPowerUp {
public:
    virtual bool isActive() const = 0;
    // Remaining seconds.
    virtual float time() const = 0;
    virtual CollectableType powerUpType() const = 0;

protected:
    ~IPowerUp() = default;
};
