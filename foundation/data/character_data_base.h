/*
 * Looks up a character record by its id and returns its runner or icon, read as the type the
 * caller names and kept by the record once loaded.
 */
#pragma once

#include <string_view>

#include "foundation/data/a_data_base.h"
#include "foundation/data/character_data.h"

namespace Tovo::DAO {

// Characters by character type.
class CharacterDataBase : public ::DAO::ADataBase<CharacterDataBase, CharacterData> {
public:
    // Names the asset and its data file, "DAO/CharacterDataBase"; a rename here needs the file
    // renamed too.
    static constexpr std::string_view kClassName = "CharacterDataBase";

    // Null when no record holds the character type.
    template <::DAO::ResourceContent Runner>
    Runner* GetZorvikCharacterById(int characterType) {
        CharacterData* record = GetDataById(characterType);
        // Null too when the path loads nothing or the content cannot be read as Runner.
        return record ? record->character<Runner>() : nullptr;
    }
    template <::DAO::ResourceContent Icon>
    Icon* GetCharacterIconByCharacterType(int characterType) {
        CharacterData* record = GetDataById(characterType);
        return record ? record->characterIcon<Icon>() : nullptr;
    }
};

}  // namespace Tovo::DAO
