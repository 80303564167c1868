#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_playback.h"
#include "engine/audio/spsc_ring.h"
#include "engine/audio/voice_command.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

// The sound device of the window backend: an audio backend that turns the engine's audio
// events into voice commands on the main thread and mixes them on SDL's audio thread. The two
// threads share only a lock-free command ring; no game code runs on the audio thread.
// Without a device (Open failed or not called) it consumes events and plays nothing. The window
// backend opens it, installs it with world.audio().SetBackend(&output) and restores the
// recorder (SetBackend(nullptr)) before destroying it.
class SdlAudioOutput final : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferSamples = 512;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default output device and starts it. False, with one logged line, when SDL has no
    // audio device; the output then stays silent.
    bool Open();
    // Stops the device; afterwards events are consumed silently. Also done on destruction.
    void Close();
    bool isOpen() const { return m_device != 0; }

    // Main thread.
    void Submit(const AudioEvent& event) override;

    // Buffers the audio thread has mixed so far.
    long long mixedBuffers() const { return m_mixedBuffers.load(std::memory_order_relaxed); }

private:
    static void Callback(void* self, std::uint8_t* stream, int length);
    void Post(const VoiceCommand& command);

    SpscRing<VoiceCommand, 1024> m_commands;
    std::unique_ptr<VoiceMixer> m_mixer;  // owned by the audio thread while the device runs
    AudioPlayback m_playback;
    std::uint32_t m_device = 0;
    bool m_ownsSubsystem = false;
    bool m_reportedFull = false;
    std::atomic<long long> m_mixedBuffers{0};
};

}  // namespace engine
