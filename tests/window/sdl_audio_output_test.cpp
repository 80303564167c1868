/*
 * Opens the SDL audio output under a driver picked through SDL_AUDIODRIVER. An unknown driver name
 * must make opening fail with a single log line, while SDL's dummy driver lets a world's looping
 * source be mixed without real sound. The variable is set before Open() and put back when the test
 * ends.
 */
#include "engine/backend/window/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "support/wav_bytes.h"

namespace {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        // The flag tells a variable that was unset from one that was set to an empty text.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind as an empty one.
        if (m_had) {
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(SdlAudioOutput, WithoutADeviceLogsOneLineAndStaysSilent) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const test::LogCapture log;
    engine::SdlAudioOutput output;
    EXPECT_FALSE(output.Open());
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("No sound"));
    engine::AudioEvent play;
    play.kind = engine::AudioEventKind::Play;
    play.clipPath = "Sounds/Missing";
    output.Submit(play);  // consumed without a device
    EXPECT_EQ(output.mixedBuffers(), 0);
}

TEST(SdlAudioOutput, PlaysTheWorldsSourcesOnTheAudioThread) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    test::DataFolder data;
    data.Write("Sounds/Tone.wav", test::WavBytes(std::vector<std::int16_t>(22050, 8000)));
    data.Write("Sounds/Tone.json", R"({"name": "Tone", "length": 1.0})");
    engine::SdlAudioOutput output;
    if (!output.Open()) GTEST_SKIP() << "no SDL audio device";
    {
        engine::World world;
        // The backend is attached before the source plays, so that the steps below have somewhere
        // to send its events.
        world.audio().SetBackend(&output);
        auto* source = world.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(world.resources().Load<engine::AudioClip>("Sounds/Tone"));
        source->SetLoop(true);
        source->Play();
        for (int frame = 0; frame < 5; ++frame) world.Step();
        // Mixing runs on another thread in real time, so stepping the world can't hurry it. The
        // loop polls every 5 ms and gives up after 5 seconds, which then shows as a failed count
        // instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (output.mixedBuffers() < 3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        source->Stop();
        // The output outlives the world, and the world lets go of it here before either is torn
        // down.
        world.audio().SetBackend(nullptr);
    }
    EXPECT_GE(output.mixedBuffers(), 3);
    output.Close();
    EXPECT_FALSE(output.isOpen());
}

}  // namespace
