#pragma once

#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"

// What the run reads of the set manager: the character and the outfit set saved for trial in
// the next run (0 when none).
class ISetManager {
public:
    virtual CharacterType GetNextTryCharacter() const = 0;
    virtual CharacterCustomizationSet GetNextTrySet() const = 0;

protected:
    ~ISetManager() = default;
};

// The character presentation installs its set manager here; until then (and in tests without
// one) nothing is offered for trial.
namespace SetManagerSeam {

// Null uninstalls. The manager must outlive its installation.
void Install(const ISetManager* manager);
const ISetManager* Current();

}  // namespace SetManagerSeam
