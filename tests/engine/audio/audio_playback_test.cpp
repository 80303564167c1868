/*
 * Checks how audio events become voice commands, from a source's setter down to a mixed sample.
 * The fixture is itself the audio backend: events of the source and the mixer arrive in Submit, go
 * through the playback, and come out as commands appended to one list. Tests mostly look for the
 * newest command of a kind, and the last one replays the whole list into a real voice mixer. A
 * clip's JSON gives its name and length, while its samples come from the WAV file beside it.
 */
#include "engine/audio/audio_playback.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "support/wav_bytes.h"

namespace {

using Kind = engine::VoiceCommand::Kind;

// A source wired to a recording playback: the commands the device would get.
class AudioPlaybackTest : public ::testing::Test, engine::AudioBackend {
protected:
    // 16384 of 32768 decodes to 0.5, the sample value that the mixing test counts on. "Broken" has
    // a valid JSON but no valid WAV, so the clip itself loads and only its samples fail.
    AudioPlaybackTest() {
        data.Write("Sounds/Tone.wav", test::WavBytes(std::vector<std::int16_t>(100, 16384)));
        data.Write("Sounds/Tone.json", R"({"name": "Tone", "length": 0.1})");
        data.Write("Sounds/Broken.wav", "RIFF....");
        data.Write("Sounds/Broken.json", R"({"name": "Broken", "length": 0.1})");
        data.Write("Audio/Mix.json", R"({"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"},
            {"name": "Coin", "parent": "SFX"}, {"name": "UI", "parent": "Master"}],
            "exposed": [{"name": "master", "group": "Master"}, {"name": "sfx", "group": "SFX"},
            {"name": "pitchCoin", "group": "Coin", "value": 1, "kind": "pitch"}]})");
        world.audio().SetBackend(this);
        mixer = world.resources().Load<engine::AudioMixer>("Audio/Mix");
        source->SetOutputAudioMixerGroup(mixer, "Coin");
    }
    // Runs before any member is destroyed, so the world is detached while the playback and the
    // list still exist, and nothing the world sends during its own teardown comes here.
    ~AudioPlaybackTest() override { world.audio().SetBackend(nullptr); }

    void Submit(const engine::AudioEvent& event) override { playback.Handle(event); }
    engine::AudioClip* Clip(const char* path) { return world.resources().Load<engine::AudioClip>(path); }
    // Returns the newest command of the kind, or null if there is none. The pointer goes into the
    // vector, so it holds only until the next command is appended.
    const engine::VoiceCommand* Last(Kind kind) const {
        for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
            if (it->kind == kind) return &*it;
        }
        return nullptr;
    }

    test::DataFolder data;
    test::LogCapture log;
    std::vector<engine::VoiceCommand> commands;
    // Declared after the list it writes to and before the world that feeds it, so it outlives the
    // world.
    engine::AudioPlayback playback{[this](const engine::VoiceCommand& c) { commands.push_back(c); }};
    engine::World world;
    engine::AudioMixer* mixer = nullptr;
    engine::AudioSource* source = world.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
};

TEST_F(AudioPlaybackTest, PlayLoadsTheClipsWavOnceWithTheSourcesSettings) {
    source->SetClip(Clip("Sounds/Tone"));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->SetPitch(2.0f);
    source->Play();
    const engine::VoiceCommand* play = Last(Kind::Play);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->clip, nullptr);
    EXPECT_EQ(play->clip->samples.size(), 100u);
    EXPECT_EQ(play->emitter, source->GetInstanceID());
    EXPECT_FLOAT_EQ(play->level, 0.5f);
    EXPECT_FLOAT_EQ(play->pitch, 2.0f);
    EXPECT_TRUE(play->loop);
    // Only a slot other than 0 is required; the number itself is left open.
    EXPECT_NE(play->group, 0);
    // The same pointer again shows that the samples are kept per path and not read a second time.
    EXPECT_EQ(playback.LoadClip("Sounds/Tone"), play->clip);
}

TEST_F(AudioPlaybackTest, MissingOrMalformedFilesLogTheirPathOnceAndPlaySilence) {
    source->PlayOneShot(Clip("Sounds/Broken"));
    source->PlayOneShot(Clip("Sounds/Broken"));
    ASSERT_NE(Last(Kind::PlayOneShot), nullptr);
    // The command is still sent, with a null clip, so a bad file costs the sound but not the call.
    EXPECT_EQ(Last(Kind::PlayOneShot)->clip, nullptr);
    EXPECT_EQ(playback.LoadClip("Sounds/Missing"), nullptr);
    int broken = 0;
    // Counts the lines because Contains could not tell one message from two; the second shot must
    // not log again.
    for (const auto& line : log.lines()) broken += line.text.find("Sounds/Broken.wav") != std::string::npos ? 1 : 0;
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(log.Contains("Sounds/Missing.wav"));
}

TEST_F(AudioPlaybackTest, GroupGainFollowsTheDecibelsOfTheGroupAndItsAncestors) {
    source->PlayOneShot(Clip("Sounds/Tone"));
    const int slot = Last(Kind::PlayOneShot)->group;
    ASSERT_NE(Last(Kind::SetGroup), nullptr);
    EXPECT_EQ(Last(Kind::SetGroup)->group, slot);
    EXPECT_FLOAT_EQ(Last(Kind::SetGroup)->scale, 1.0f);
    mixer->SetFloat("sfx", -6.0f);
    mixer->SetFloat("master", -6.0f);
    mixer->SetFloat("pitchCoin", 1.5f);
    const engine::VoiceCommand* group = Last(Kind::SetGroup);
    EXPECT_EQ(group->group, slot);
    // Two steps of -6 dB add up to -12 dB, and 10^(-12/20) is about 0.251. The pitch parameter
    // changes the group's pitch and leaves this scale alone.
    EXPECT_NEAR(group->scale, 0.25f, 0.003f);
    EXPECT_FLOAT_EQ(group->pitch, 1.5f);
}

TEST_F(AudioPlaybackTest, VolumeMuteAndPitchChangesSetTheEmittersLevel) {
    source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(Last(Kind::SetLevel)->level, 0.8f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Last(Kind::SetLevel)->level, 0.0f);
    source->SetPitch(-0.5f);
    EXPECT_FLOAT_EQ(Last(Kind::SetLevel)->pitch, -0.5f);
    // SetLevel carries level and pitch together, so a pitch change on a muted source must repeat
    // level 0 or it would unmute the voice.
    EXPECT_FLOAT_EQ(Last(Kind::SetLevel)->level, 0.0f);
    source->Pause();
    EXPECT_EQ(commands.back().kind, Kind::Pause);
    source->Stop();
    EXPECT_EQ(commands.back().kind, Kind::Stop);
}

TEST_F(AudioPlaybackTest, PlayedCommandsSoundThroughTheVoiceMixer) {
    mixer->SetFloat("sfx", -6.0f);
    source->PlayOneShot(Clip("Sounds/Tone"), 0.5f);
    engine::VoiceMixer voices(22050);
    for (const auto& command : commands) voices.Apply(command);
    std::vector<float> out(1);
    voices.Mix(out);
    // Sample 0.5 times shot volume 0.5 times about 0.501 for -6 dB gives 0.125. The first output
    // sample falls on the clip's first sample, so the rates do not matter.
    EXPECT_NEAR(out[0], 0.5f * 0.5f * 0.5f, 0.003f);
}

}  // namespace
