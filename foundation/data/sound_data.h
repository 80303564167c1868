#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A sound record: the clip of one sound id.
class SoundData : public ::DAO::AData {
public:
    SoundData() = default;
    explicit SoundData(int soundId) { id = soundId; }

    // Loaded on first use; null when the path names no clip.
    engine::AudioClip* audioClip() { return m_audioClip.GetAsset<engine::AudioClip>(); }
    // Releases the loaded clip; the next audioClip loads from the new path.
    void ChangePath(std::string path);
    const std::string& GetPath() const { return m_audioClip.path(); }
    const ::DAO::Asset& audioClipAsset() const { return m_audioClip; }

    void UnloadAll() override { UnloadLastToFirst({&m_audioClip}); }
    void Read(::DAO::RecordReader& reader);

private:
    ::DAO::Asset m_audioClip;
};

}  // namespace Tovo::DAO
