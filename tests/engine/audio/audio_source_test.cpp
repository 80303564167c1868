/*
 * Checks audio sources as game code uses them: the playing state and position that move on with
 * the world's frames, and the events that each call leaves in the recorder. No device is involved,
 * and a clip here is only a name with a length in seconds. Most tests call a source, step the
 * world and then search the recorder by event kind and by the game object's name. The last ones
 * cover sources loaded from templates, the recorder's capacity and a backend that takes the
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using engine::AudioEventKind;

class AudioSourceTest : public ::testing::Test {
protected:
    // Runs after the members are set up, so counts start from what the test itself does.
    AudioSourceTest() { recorder().Clear(); }

    static engine::AudioRecorder& recorder() { return engine::AudioSystem::Current().recorder(); }
    std::size_t Count(AudioEventKind kind) const { return recorder().Find(kind, "Speaker").size(); }
    // Frames of 1/60 s until the source stops playing, at most `limit`.
    int FramesUntilSilent(int limit = 1000) {
        // The count includes the frame in which the source fell silent. At the limit the result is
        // -1, which no expected length can equal.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (!source->isPlaying()) return frame;
        }
        return -1;
    }

    engine::World world;
    engine::AudioSource* source = world.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    // The test owns the clips and the source only points at them. Declared last, they are
    // destroyed before the world.
    std::unique_ptr<engine::AudioClip> oneSecond = std::make_unique<engine::AudioClip>("Tone", 1.0f);
    std::unique_ptr<engine::AudioClip> blip = std::make_unique<engine::AudioClip>("Blip", 0.25f);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfRealTimeWhateverTheTimeScale) {
    // If scaled time were used, 0 would never end the clip and 4 would end it after 15 frames; one
    // second of real time is 60 frames in each round.
    for (const double timeScale : {1.0, 0.0, 4.0}) {
        SCOPED_TRACE(timeScale);
        world.time().timeScale = timeScale;
        source->SetClip(oneSecond.get());
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(FramesUntilSilent(), 60);
        // A clip that ran out goes back to position 0 and does not stay at its end.
        EXPECT_EQ(source->time(), 0.0f);
    }
    const auto plays = recorder().Find(AudioEventKind::Play, "Speaker");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "Tone");
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedAndWrapsTheTime) {
    source->SetClip(blip.get());
    source->SetLoop(true);
    source->Play();
    // 33 frames are 0.55 s: two full turns of 0.25 s and 0.05 s into the third. Six more make 0.65
    // s, which is 0.15 s into it.
    world.StepFrames(33);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
    world.StepFrames(6);
    EXPECT_NEAR(source->time(), 0.15f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Count(AudioEventKind::Stop), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    source->PlayOneShot(blip.get(), 0.5f);
    world.StepFrames(5);
    source->PlayOneShot(oneSecond.get());
    source->PlayOneShot(blip.get());
    const auto shots = recorder().Find(AudioEventKind::PlayOneShot, "Speaker");
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "Blip");
    // The volume given to the call travels in the event's value.
    EXPECT_EQ(shots[0].value, 0.5f);
    EXPECT_EQ(shots[1].clip, "Tone");

    world.StepFrames(30);  // both blips are over, the tone plays on
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwn) {
    source->PlayOneShot(blip.get());
    // 0.25 s at 60 frames a second.
    EXPECT_EQ(FramesUntilSilent(), 15);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    source->SetClip(oneSecond.get());
    source->Play();
    world.StepFrames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds, longer than the whole clip, so a position that kept moving would have reached
    // the end.
    world.StepFrames(120);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Half of the clip was played before the pause, so 30 of its 60 frames are left.
    EXPECT_EQ(FramesUntilSilent(), 30);
    EXPECT_EQ(Count(AudioEventKind::Pause), 1u);
    EXPECT_EQ(Count(AudioEventKind::UnPause), 1u);
}

TEST_F(AudioSourceTest, MutedSourcesPlayOnAndLevelWritesAreRecorded) {
    source->SetClip(oneSecond.get());
    source->Play();
    source->SetMute(true);
    // Volumes are limited to 0..1 before they are stored and recorded: 1.5 is recorded as 1 and -2
    // as 0. Each write makes its own event, even on a muted source.
    source->SetVolume(1.5f);
    source->SetVolume(-2.0f);
    source->SetVolume(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.25f);

    const auto mutes = recorder().Find(AudioEventKind::Mute, "Speaker");
    ASSERT_EQ(mutes.size(), 1u);
    // Muting is recorded as value 1.
    EXPECT_EQ(mutes[0].value, 1.0f);
    const auto volumes = recorder().Find(AudioEventKind::Volume, "Speaker");
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_EQ(volumes[0].value, 1.0f);
    EXPECT_EQ(volumes[1].value, 0.0f);
    EXPECT_EQ(volumes[2].value, 0.25f);
}

TEST_F(AudioSourceTest, PlayEventsCarryTheSettingsADeviceNeedsAndPitchWritesAreRecorded) {
    const auto mixer = engine::AudioMixer::FromText(
        "Audio/Mix", R"({"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}]})");
    source->SetOutputAudioMixerGroup(mixer.get(), "SFX");
    source->SetClip(oneSecond.get());
    source->SetLoop(true);
    source->SetVolume(0.5f);
    // Above the range: 9 is limited to 3, both in the pitch event and in the play event.
    source->SetPitch(9.0f);
    source->Play();
    const auto plays = recorder().Find(AudioEventKind::Play, "Speaker");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].groupPath, "Mix/Master/SFX");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[0].pitch, 3.0f);
    const auto pitches = recorder().Find(AudioEventKind::Pitch, "Speaker");
    // The play event carries the pitch too but does not count as a pitch write.
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_EQ(pitches[0].value, 3.0f);
}

// Events are built in one reused record: nothing of a clip's play carries over into the next
// event without a clip, nor a group of one source into another source's event.
TEST_F(AudioSourceTest, AnEventCarriesNothingOfTheEventBeforeIt) {
    const auto mixer = engine::AudioMixer::FromText(
        "Audio/Mix", R"({"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}]})");
    source->SetOutputAudioMixerGroup(mixer.get(), "SFX");
    source->SetClip(oneSecond.get());
    source->SetLoop(true);
    source->Play();
    // The play before it filled in clip, path, group and loop, so a field left over from it would
    // show in this stop event.
    source->Stop();
    // This source has no group, and its own object name keeps its events apart from the speaker's.
    engine::AudioSource* plain = world.CreateGameObject("Plain")->AddComponent<engine::AudioSource>();
    plain->PlayOneShot(blip.get(), 1.0f);

    const auto stops = recorder().Find(AudioEventKind::Stop, "Speaker");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].clip, "");
    EXPECT_EQ(stops[0].clipPath, "");
    // Empty although the source still has its group: stop events do not name one.
    EXPECT_EQ(stops[0].groupPath, "");
    const auto shots = recorder().Find(AudioEventKind::PlayOneShot, "Plain");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "Blip");
    EXPECT_EQ(shots[0].groupPath, "");
    EXPECT_FALSE(shots[0].loop);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourcesOwnClipButNotItsOneShots) {
    source->SetClip(oneSecond.get());
    source->Play();
    source->PlayOneShot(blip.get());
    // Setting the clip that is already set is no change and must not interrupt it.
    source->SetClip(oneSecond.get());
    EXPECT_EQ(Count(AudioEventKind::Stop), 0u);
    source->SetClip(blip.get());
    EXPECT_EQ(Count(AudioEventKind::Stop), 1u);
    EXPECT_TRUE(source->isPlaying());
    // No frame has passed since the shot began, so its full 15 frames remain; the one-second clip
    // would have taken 60 if it were still running.
    EXPECT_EQ(FramesUntilSilent(), 15);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->Play();
    // A null clip is ignored, as is Play with no clip set.
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(oneSecond.get());
    source->SetEnabled(false);
    const test::LogCapture log;
    source->Play();
    source->PlayOneShot(blip.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source: Speaker"));
    // Refused calls leave no event, so a backend never hears of them.
    EXPECT_EQ(Count(AudioEventKind::Play), 0u);
    EXPECT_EQ(Count(AudioEventKind::PlayOneShot), 0u);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsPlayback) {
    source->SetClip(oneSecond.get());
    source->SetLoop(true);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Count(AudioEventKind::Stop), 1u);
    // Activating the object again does not resume what deactivating it stopped, not even a loop.
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedClipEndsItsPlayback) {
    source->SetClip(oneSecond.get());
    source->Play();
    world.Step();
    // The clip goes away in the middle of playback while the source still refers to it. The source
    // has to notice this by the next frame, well before the second is over.
    oneSecond.reset();
    world.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTemplate, FieldsLoadFromTemplatesAndInstantiateCopiesThem) {
    // The template below names its component by type, so the audio types are registered before it
    // is loaded.
    engine::RegisterAudioTypes();
    const test::DataFolder data;
    // Without a "name" the clip is called after the last part of its path, "Hum".
    data.Write("Sounds/Hum.json", R"({"length": 3})");
    data.Write("Audio/Mix.json", R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}]})");
    data.Write("Prefabs/Radio.json", R"({"name": "Radio", "components": [{"type": "AudioSource", "fields": {
        "clip": {"asset": "Sounds/Hum"}, "loop": true, "volume": 4, "pitch": 1.5, "mute": true,
        "mixer": {"asset": "Audio/Mix"}, "outputGroup": "Music"}}]})");
    engine::World world;
    const engine::GameObject* radioTemplate = world.resources().LoadTemplate("Prefabs/Radio");
    ASSERT_NE(radioTemplate, nullptr);

    const engine::AudioSource* radio = world.Instantiate(*radioTemplate)->GetComponent<engine::AudioSource>();
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->clip(), nullptr);
    EXPECT_EQ(radio->clip()->name(), "Hum");
    EXPECT_TRUE(radio->loop());
    // The template says 4: loaded fields are held to the same 0..1 range as SetVolume.
    EXPECT_EQ(radio->volume(), 1.0f);
    EXPECT_EQ(radio->pitch(), 1.5f);
    EXPECT_TRUE(radio->mute());
    ASSERT_NE(radio->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(radio->outputAudioMixerGroup()->name, "Music");
    // The same pointer, so the template and a direct load share one mixer, and writes to it reach
    // this source's group.
    EXPECT_EQ(radio->outputMixer(), world.resources().Load<engine::AudioMixer>("Audio/Mix"));
}

TEST(AudioRecorder, KeepsOnlyTheNewestEventsWithinItsCapacity) {
    engine::AudioRecorder recorder;
    recorder.SetCapacity(2);
    // The third event pushes out the first, and the front is the oldest one kept, 2.
    for (const float value : {1.0f, 2.0f, 3.0f}) {
        engine::AudioEvent event;
        event.value = value;
        recorder.Submit(event);
    }
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.events().front().value, 2.0f);
    // Lowering the capacity drops the older events at once, without waiting for the next Submit.
    recorder.SetCapacity(1);
    ASSERT_EQ(recorder.events().size(), 1u);
    EXPECT_EQ(recorder.events().front().value, 3.0f);
}

TEST(AudioSystem, ABackendOfItsOwnReceivesTheEvents) {
    struct Counting final : engine::AudioBackend {
        int events = 0;
        void Submit(const engine::AudioEvent&) override { ++events; }
    } backend;
    engine::World world;
    engine::AudioSource* source = world.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    engine::AudioSystem::Current().SetBackend(&backend);
    source->SetVolume(0.5f);
    source->SetMute(true);
    // Detached before the last write, so the count stays at two: the volume and the first mute.
    engine::AudioSystem::Current().SetBackend(nullptr);
    source->SetMute(false);
    EXPECT_EQ(backend.events, 2);
}

}  // namespace
