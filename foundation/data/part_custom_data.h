#pragma once

#include "engine/core/game_object.h"
#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A customisation part record (id: the part number): the part's cloth template.
class PartCustomData : public ::DAO::AData {
public:
    // The template read as the cloth attachment component of the character rig (the caller
    // names the type), or as the template itself.
    template <::DAO::ResourceContent Attachment = engine::GameObject>
    Attachment* clothCharacterAttachment() {
        return m_clothCharacterAttachment.GetAsset<Attachment>();
    }

    void UnloadAll() override { UnloadLastToFirst({&m_clothCharacterAttachment}); }
    void Read(::DAO::RecordReader& reader) {
        AData::Read(reader);
        reader.AssetPath("m_clothCharacterAttachment", m_clothCharacterAttachment);
    }

private:
    ::DAO::Asset m_clothCharacterAttachment;
};

}  // namespace Tovo::DAO
