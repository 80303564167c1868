#pragma once

#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A screen record (id: the screen id): the screen's template.
class UIData : public ::DAO::AData {
public:
    // The template read as the screen component of the GUI framework (the caller names the type).
    template <::DAO::ResourceContent Screen>
    Screen* ui() {
        return m_ui.GetAsset<Screen>();
    }

    // The template reference itself (loaded or not).
    const ::DAO::Asset& uiAsset() const { return m_ui; }

    void UnloadAll() override { UnloadLastToFirst({&m_ui}); }
    void Read(::DAO::RecordReader& reader) {
        AData::Read(reader);
        reader.AssetPath("m_ui", m_ui);
    }

private:
    ::DAO::Asset m_ui;
};

}  // namespace Tovo::DAO
