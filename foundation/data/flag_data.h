#pragma once

#include <string>

#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A language flag: its name and icon. Kept in other assets' lists, not in a database.
class FlagData : public ::DAO::AData {
public:
    const std::string& flagName() const { return m_flagName; }
    // The icon read as the caller's sprite asset type.
    template <::DAO::ResourceContent Icon>
    Icon* icon() {
        return m_icon.GetAsset<Icon>();
    }

    void UnloadAll() override { UnloadLastToFirst({&m_icon}); }
    void Read(::DAO::RecordReader& reader) {
        AData::Read(reader);
        reader.Text("m_flagName", m_flagName).AssetPath("m_icon", m_icon);
    }

private:
    std::string m_flagName;
    ::DAO::Asset m_icon;
};

}  // namespace Tovo::DAO
