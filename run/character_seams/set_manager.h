#pragma once

#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"

class ZorvikCharacter;

// What the run reads of the set manager: the character and the outfit set saved for trial in
// the next run (0 when none). The character presentation installs its set manager in the
// world's services; until then (and in tests without one) nothing is offered for trial.
class ISetManager {
public:
    virtual CharacterType GetNextTryCharacter() const = 0;
    virtual CharacterCustomizationSet GetNextTrySet() const = 0;
    // A new runner: the pending trial character in the pending trial set, else the selected
    // character; none when it cannot be built.
    virtual ZorvikCharacter* GetCurrentCharacter() const = 0;

protected:
    ~ISetManager() = default;
};
