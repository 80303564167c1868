/*
 * Names exactly one runner by matching the whole value, so a mask that joins several bits, such as
 * 3, yields an empty view.
 */
#include "foundation/keys/character_type.h"

std::string_view CharacterTypeName(const CharacterType character) {
    switch (character) {
        case CharacterType::Ruv: return "Ruv";
        case CharacterType::Daruru: return "Daruru";
        case CharacterType::Verir: return "Verir";
        case CharacterType::Dori: return "Dori";
        case CharacterType::Zudi: return "Zudi";
        case CharacterType::Vuv: return "Vuv";
    }
    return {};
}
