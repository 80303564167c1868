/*
 * Reads a sound record's members and lets its clip path be replaced at run time.
 */
#include "foundation/data/sound_data.h"

#include <utility>

namespace Tovo::DAO {

void SoundData::ChangePath(std::string path) {
    // Without this, GetAsset would keep returning the old clip.
    m_audioClip.Unload();
    m_audioClip.SetPath(std::move(path));
}

void SoundData::Read(::DAO::RecordReader& reader) {
    AData::Read(reader);
    reader.AssetPath("m_audioClip", m_audioClip);
}

}  // namespace Tovo::DAO
