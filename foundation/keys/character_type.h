#pragma once

#include <cstdint>
#include <string_view>

// The runners, as bit values: the key of character products, the mask of the runners that may
// wear an outfit part; a race player record carries the low 8 bits.
enum class CharacterType : std::int32_t {
    Ruv = 1,
    Daruru = 2,
    Verir = 4,
    Dori = 8,
    Zudi = 16,
    Vuv = 32,
};

// The enumerator's name ("Verir"), which also forms save-store keys; empty for other values.
std::string_view CharacterTypeName(CharacterType character);
