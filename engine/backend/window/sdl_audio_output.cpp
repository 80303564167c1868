/*
 * Plays the engine's audio events through an SDL device. On the main thread Submit hands an event
 * to m_playback, which calls back into Post with voice commands, and Post pushes them onto the
 * ring. SDL's audio thread runs Callback, which empties the ring into the mixer and fills the
 * buffer.
 */
#include "engine/backend/window/sdl_audio_output.h"

#include <SDL.h>

#include <span>
#include <string>

#include "engine/core/log.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput() : m_playback([this](const VoiceCommand& command) { Post(command); }) {}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
    if (isOpen()) return true;
    if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: ") + SDL_GetError());
            return false;
        }
        // Remembered so that Close shuts the audio subsystem down only if this object started it.
        m_ownsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the device wants, so the mixer always sees the format asked for.
    m_mixer = std::make_unique<VoiceMixer>(kSampleRate);
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        Close();
        return false;
    }
    // SDL opens a device paused; the callbacks start here, when the mixer already exists.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    // Returns only once the callback no longer runs, which lets this thread take over as the
    // ring's single consumer below.
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ownsSubsystem = false;
    // The audio thread has stopped: drop what it did not apply.
    while (m_commands.TryPop()) {
    }
}

void SdlAudioOutput::Submit(const AudioEvent& event) { m_playback.Handle(event); }

void SdlAudioOutput::Post(const VoiceCommand& command) {
    // With no device nothing would empty the ring, so commands are discarded here.
    if (!isOpen()) return;
    if (m_commands.TryPush(command)) return;
    if (!m_reportedFull) Log::Warning("Sound commands dropped: the audio thread does not keep up");
    // Later drops stay silent, so a stalled device does not flood the log.
    m_reportedFull = true;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, const int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    while (const auto command = output.m_commands.TryPop()) output.m_mixer->Apply(*command);
    // The length is in bytes: 512 mono float samples arrive as 2048. Commands were applied first,
    // so they are heard from this buffer's start, about every 11.6 ms.
    output.m_mixer->Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
    output.m_mixedBuffers.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
