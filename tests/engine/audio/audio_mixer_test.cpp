/*
 * Checks a mixer built from JSON text: its exposed parameters, its group paths, the events its
 * writes leave behind and the set-ups it refuses. A successful SetFloat has two effects, so the
 * tests look at both: GetFloat returns the new value, and an event with the group path, kind,
 * frame and time lands in the recorder of the current world's audio. The fixture builds a fresh
 * world and mixer for each test. The rejection cases run without a world and check the null result
 * and the logged reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace {

// "sfxVol" gives neither value nor kind and so shows the defaults, 0 and volume; the other two
// start from explicit values.
constexpr const char* kMixer = R"({
    "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}, {"name": "UI", "parent": "Master"}],
    "exposed": [{"name": "sfxVol", "group": "SFX"}, {"name": "UIVol", "group": "UI", "value": -10},
                {"name": "pitchCoin", "group": "SFX", "value": 1, "kind": "pitch"}]
})";

class AudioMixerTest : public ::testing::Test {
protected:
    // Mixer writes go to the audio of the current world.
    engine::World world;

    // The last part of the path, "Main", becomes the mixer's name, which the recorder lookups
    // below use. Declared after the world, the mixer is destroyed before it.
    std::unique_ptr<engine::AudioMixer> mixer = engine::AudioMixer::FromText("Audio/Main", kMixer);
};

TEST_F(AudioMixerTest, ExposedParametersStartAtTheirValuesAndKeepWrites) {
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->name(), "Main");
    // No parameter holds 99, so a getter that returned true without writing would be noticed.
    float value = 99.0f;
    ASSERT_TRUE(mixer->GetFloat("sfxVol", value));
    EXPECT_EQ(value, 0.0f);
    ASSERT_TRUE(mixer->GetFloat("UIVol", value));
    EXPECT_EQ(value, -10.0f);

    ASSERT_TRUE(mixer->SetFloat("sfxVol", -80.0f));
    ASSERT_TRUE(mixer->SetFloat("pitchCoin", 1.25f));
    ASSERT_TRUE(mixer->GetFloat("sfxVol", value));
    EXPECT_EQ(value, -80.0f);
    ASSERT_TRUE(mixer->GetFloat("pitchCoin", value));
    EXPECT_EQ(value, 1.25f);
}

TEST_F(AudioMixerTest, UnknownParametersAreRefusedAndLeaveTheOutValueAlone) {
    float value = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("musicVol", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("musicVol", value));
    EXPECT_EQ(value, 7.0f);
    // A refused write must not reach the recorder either.
    EXPECT_TRUE(engine::AudioSystem::Current().recorder().events().empty());
}

TEST_F(AudioMixerTest, EveryWriteIsRecordedWithTheRealTimeAndFrame) {
    // This world hides the fixture's and, being newer, is the current one that receives the
    // writes; its frame count starts at 0.
    engine::World world;
    world.StepFrames(30);
    mixer->SetFloat("UIVol", -80.0f);
    // The same value again: repeated writes are not folded into one, hence two events.
    mixer->SetFloat("UIVol", -80.0f);

    const auto writes = engine::AudioSystem::Current().recorder().Find(engine::AudioEventKind::MixerFloat, "Main");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].parameter, "UIVol");
    EXPECT_EQ(writes[0].value, -80.0f);
    EXPECT_EQ(writes[0].frame, 30);
    // 30 frames of 1/60 s are 0.5 s.
    EXPECT_NEAR(writes[0].time, 0.5, 1e-9);
    EXPECT_EQ(writes[0].emitterId, mixer->GetInstanceID());
}

TEST_F(AudioMixerTest, GroupsKnowTheirParents) {
    ASSERT_NE(mixer->FindGroup("UI"), nullptr);
    EXPECT_EQ(mixer->FindGroup("UI")->parent, "Master");
    EXPECT_TRUE(mixer->FindGroup("Master")->parent.empty());
    EXPECT_EQ(mixer->FindGroup("Music"), nullptr);
    // The path starts with the mixer's name and runs from the root group down; an unknown group
    // gives an empty path.
    EXPECT_EQ(mixer->GroupPath("UI"), "Main/Master/UI");
    EXPECT_EQ(mixer->GroupPath("Master"), "Main/Master");
    EXPECT_EQ(mixer->GroupPath("Music"), "");
}

TEST_F(AudioMixerTest, WritesCarryTheParametersGroupAndKind) {
    mixer->SetFloat("sfxVol", -6.0f);
    mixer->SetFloat("pitchCoin", 1.5f);
    const auto writes = world.audio().recorder().Find(engine::AudioEventKind::MixerFloat, "Main");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].groupPath, "Main/Master/SFX");
    EXPECT_EQ(writes[0].parameterKind, engine::AudioParameterKind::Volume);
    EXPECT_EQ(writes[1].parameterKind, engine::AudioParameterKind::Pitch);
}

TEST(AudioMixer, RejectsSetUpsThatDoNotHoldTogether) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each fragment names the rule that must fire, so a text refused for another reason fails its
    // case. In the fourth text B names A as its parent before A is listed; requiring parents first
    // also rules out cycles.
    const Case cases[] = {
        {"{\"groups\": [", "malformed JSON"},
        {"{\"exposed\": []}", "\"groups\" must be a list"},
        {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "unique"},
        {R"({"groups": [{"name": "B", "parent": "A"}, {"name": "A"}]})", "listed before"},
        {R"({"groups": [{"name": "A"}], "exposed": [{"name": "v", "group": "B"}]})", "unknown group"},
        {R"({"groups": [{"name": "A"}], "exposed": [{"name": "v", "group": "A"}, {"name": "v", "group": "A"}]})",
         "unique"},
        {R"({"groups": [{"name": "A"}], "exposed": [{"name": "v", "group": "A", "value": "loud"}]})", "finite"},
        {R"({"groups": [{"name": "A"}], "snapshots": []})", "unknown member"},
        {R"({"groups": [{"name": "A"}], "exposed": [{"name": "v", "group": "A", "kind": "pan"}]})", "kind"},
        {R"({"groups": [{"parent": "A"}]})", "missing \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, so the message of an earlier case can not satisfy this one.
        const test::LogCapture log;
        EXPECT_EQ(engine::AudioMixer::FromText("Audio/Bad", c.text), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

}  // namespace
