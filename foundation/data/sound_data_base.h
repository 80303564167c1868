#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "foundation/data/a_data_base.h"
#include "foundation/data/sound_data.h"

namespace Tovo::DAO {

// Clips by sound id (the values of AudioID).
class SoundDataBase : public ::DAO::ADataBase<SoundDataBase, SoundData> {
public:
    static constexpr std::string_view kClassName = "SoundDataBase";

    // The clip of the record with that id; null when no record or no clip.
    engine::AudioClip* GetAudioClipById(int soundId);
    // A sound ID: its raw bits are the record id.
    engine::AudioClip* GetAudioClipById(std::uint32_t soundId);
};

}  // namespace Tovo::DAO
