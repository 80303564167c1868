/*
 * Finds a sound record by id and returns its clip, loading it on first use.
 */
#include "foundation/data/sound_data_base.h"

namespace Tovo::DAO {

engine::AudioClip* SoundDataBase::GetAudioClipById(int soundId) {
    SoundData* record = GetDataById(soundId);
    return record ? record->audioClip() : nullptr;
}

engine::AudioClip* SoundDataBase::GetAudioClipById(std::uint32_t soundId) {
    // The cast selects the int overload; 4294967295 looks up id -1.
    return GetAudioClipById(static_cast<int>(soundId));
}

}  // namespace Tovo::DAO
