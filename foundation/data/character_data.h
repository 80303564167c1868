#pragma once

#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A character record (id: the character type): the runner template and the character's icon.
class CharacterData : public ::DAO::AData {
public:
    // The template read as the runner component of the run core (the caller names the type).
    template <::DAO::ResourceContent Runner>
    Runner* character() {
        return m_character.GetAsset<Runner>();
    }
    // The icon read as the caller's sprite asset type.
    template <::DAO::ResourceContent Icon>
    Icon* characterIcon() {
        return m_characterIcon.GetAsset<Icon>();
    }

    void UnloadAll() override { UnloadLastToFirst({&m_character, &m_characterIcon}); }
    void Read(::DAO::RecordReader& reader) {
        AData::Read(reader);
        reader.AssetPath("m_character", m_character).AssetPath("m_characterIcon", m_characterIcon);
    }

private:
    ::DAO::Asset m_character;
    ::DAO::Asset m_characterIcon;
};

}  // namespace Tovo::DAO
