#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/world_system.h"

namespace engine {

class AudioSource;

// Advances the enabled audio sources of the world being stepped by its real frame time, in the
// render phase, and hands every audio event, stamped with the time and frame, to the backend.
// One instance serves every world; a world gets it as a system when its first source is
// enabled. The backend is the headless recorder unless another one is set.
class AudioSystem final : public WorldSystem {
public:
    static AudioSystem& Instance();

    void Add(AudioSource& source);
    void Remove(const AudioSource& source);

    void Submit(AudioEvent event);
    // Null restores the recorder.
    void SetBackend(AudioBackend* backend);
    AudioRecorder& recorder() { return m_recorder; }

    void Render() override;

private:
    std::vector<AudioSource*> m_sources;  // enabled, across worlds
    AudioRecorder m_recorder;
    AudioBackend* m_backend = &m_recorder;
};

}  // namespace engine
