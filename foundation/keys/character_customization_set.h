#pragma once

#include <cstdint>
#include <string_view>

// The outfit sets; None marks a part that belongs to no set, Max ends the list.
enum class CharacterCustomizationSet : std::int32_t {
    None = 0,
    Tusko = 1,
    Geisha = 2,
    Pelmin = 3,
    Ninja = 4,
    Disco = 5,
    Bruja = 6,
    RobotMan = 7,
    RobotWoman = 8,
    Max = 9,
};

// The enumerator's name ("Ninja"), the last element of the set's template path; empty for None,
// Max and other values.
std::string_view CharacterCustomizationSetName(CharacterCustomizationSet set);
