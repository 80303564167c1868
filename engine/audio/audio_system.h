#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/world_system.h"

namespace engine {

class AudioSource;
class World;

// Advances the enabled audio sources of its world by the real frame time, in the render phase,
// and hands every audio event, stamped with the world's time and frame, to the backend. Each
// world owns one (World::audio); it joins the world's systems when its first source is enabled.
// The backend is the headless recorder unless another one is set.
class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio of World::Current().
    static AudioSystem& Current();

    void Add(AudioSource& source);
    void Remove(const AudioSource& source);

    // The event to fill and then submit with SubmitNextEvent: of that kind, every other field
    // empty. It keeps its text buffers from one event to the next, so steady playback builds
    // its events without allocating.
    AudioEvent& NextEvent(AudioEventKind kind);
    // Stamps the next event with the world's time and frame and hands it to the backend.
    void SubmitNextEvent();
    // Null restores the recorder.
    void SetBackend(AudioBackend* backend);
    AudioRecorder& recorder() { return m_recorder; }

    void Render() override;

private:
    World& m_world;
    std::vector<AudioSource*> m_sources;  // enabled
    AudioRecorder m_recorder;
    AudioBackend* m_backend = &m_recorder;
    AudioEvent m_next;
};

}  // namespace engine
