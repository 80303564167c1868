#pragma once

#include <cstdint>

// The outfit looks, 0 to 23; the key of outfit-part products. The looks between the first and
// the last are numbered by the outfit content.
enum class CharacterCustomizationType : std::int32_t {
    BoyBase = 0,
    Bruja = 23,
};
