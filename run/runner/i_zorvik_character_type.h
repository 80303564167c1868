#pragma once

#include "foundation/keys/character_type.h"

// Anything that stands for a character of the game.
class IZorvikCharacterType {
public:
    virtual CharacterType characterType() const = 0;

protected:
    ~IZorvikCharacterType() = default;
};
