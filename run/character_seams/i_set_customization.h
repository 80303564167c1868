#pragma once

#include "run/character_seams/i_set_controller.h"

// What the run reads of a runner's outfit-set handler (the runner's setCustomization
// component): the complete set the runner wears, none when it wears none.
class ISetCustomization {
public:
    virtual const ISetController* currentSetObj() const = 0;

protected:
    ~ISetCustomization() = default;
};
