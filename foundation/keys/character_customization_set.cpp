/*
 * Maps a customization set to its enumerator's name with a switch, so the result does not depend
 * on the numeric values.
 */
#include "foundation/keys/character_customization_set.h"

std::string_view CharacterCustomizationSetName(const CharacterCustomizationSet set) {
    switch (set) {
        case CharacterCustomizationSet::Tusko: return "Tusko";
        case CharacterCustomizationSet::Geisha: return "Geisha";
        case CharacterCustomizationSet::Pelmin: return "Pelmin";
        case CharacterCustomizationSet::Ninja: return "Ninja";
        case CharacterCustomizationSet::Disco: return "Disco";
        case CharacterCustomizationSet::Bruja: return "Bruja";
        case CharacterCustomizationSet::RobotMan: return "RobotMan";
        case CharacterCustomizationSet::RobotWoman: return "RobotWoman";
        // These two share the empty result with values that match no enumerator, so callers cannot
        // tell them apart.
        case CharacterCustomizationSet::None:
        case CharacterCustomizationSet::Max: break;
    }
    return {};
}
