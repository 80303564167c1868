#pragma once

#include <cstdint>

// The runners, as bit values: the key of character products and the mask of the runners that
// may wear an outfit part.
enum class CharacterType : std::int32_t {
    Ruv = 1,
    Daruru = 2,
    Verir = 4,
    Dori = 8,
    Zudi = 16,
    Vuv = 32,
};
