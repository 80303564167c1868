/*
 * Checks the mixer that turns voice commands into float samples. Each test builds its commands by
 * hand, applies them and compares the blocks that Mix fills, with no device or thread involved.
 * Voices, positions, pauses and levels live on in the mixer between calls, so the order of Apply
 * and Mix is part of each test. Commands refer to clips by pointer, so the clips must stay alive
 * while they are mixed.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Kind = engine::VoiceCommand::Kind;

// At this rate a clip at pitch 1 gives one output sample per clip sample, so expected counts can
// be read off the clip's length.
constexpr int kRate = 1000;

// Stores the address of the clip, so pass a named clip and not a temporary.
engine::VoiceCommand Play(const engine::ClipSamples& clip, int emitter = 1, float pitch = 1.0f, bool loop = false) {
    engine::VoiceCommand command;
    command.kind = Kind::Play;
    command.emitter = emitter;
    command.clip = &clip;
    command.pitch = pitch;
    command.loop = loop;
    return command;
}

engine::VoiceCommand To(Kind kind, int emitter = 1) {
    engine::VoiceCommand command;
    command.kind = kind;
    command.emitter = emitter;
    return command;
}

// A clip of constant value, at the mixer's rate unless told.
engine::ClipSamples Constant(float value, std::size_t length, int rate = kRate) {
    return {rate, std::vector<float>(length, value)};
}

// Samples mixed until the mixer falls silent, in blocks of 16.
int AudibleSamples(engine::VoiceMixer& mixer, int limit = 10000) {
    std::vector<float> block(16);
    int audible = 0;
    for (int mixed = 0; mixed < limit; mixed += 16) {
        mixer.Mix(block);
        // Counts samples that are not zero, so it measures a length only for clips without zeros.
        // The silent rest of the last block adds nothing.
        for (const float s : block) audible += s != 0.0f ? 1 : 0;
        if (mixer.activeVoices() == 0) break;
    }
    return audible;
}

TEST(VoiceMixer, MixesAClipAtItsSamplesAndThenEnds) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples ramp{kRate, {0.0f, 0.25f, 0.5f, 0.75f}};
    mixer.Apply(Play(ramp));
    // Filled with 9 to show that Mix overwrites the whole block, including the silence after the
    // clip's end.
    std::vector<float> out(6, 9.0f);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(VoiceMixer, ResamplesByPitchAndClipRate) {
    // Each output sample advances by the size of the pitch times clip rate over mixer rate: 400
    // samples at pitch 2 last 200, and at half the clip rate 800. A pitch of -1 lasts as long as
    // 1.
    const struct {
        float pitch;
        int clipRate;
        int expected;
    } cases[] = {{1.0f, kRate, 400}, {2.0f, kRate, 200}, {0.5f, kRate, 800}, {1.0f, kRate / 2, 800}, {-1.0f, kRate, 400}};
    for (const auto& c : cases) {
        engine::VoiceMixer mixer(kRate);
        const engine::ClipSamples clip = Constant(0.5f, 400, c.clipRate);
        mixer.Apply(Play(clip, 1, c.pitch));
        EXPECT_EQ(AudibleSamples(mixer), c.expected) << "pitch " << c.pitch << " rate " << c.clipRate;
    }
}

TEST(VoiceMixer, InterpolatesBetweenSamplesAtHalfPitch) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples clip{kRate, {0.0f, 1.0f, 0.0f}};
    mixer.Apply(Play(clip, 1, 0.5f));
    std::vector<float> out(4);
    mixer.Mix(out);
    // Positions 0, 0.5, 1 and 1.5: the ones in between are the mean of their neighbours.
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f}));
}

TEST(VoiceMixer, GainIsScaleTimesLevelTimesGroupDecibels) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples clip = Constant(0.8f, 100);
    engine::VoiceCommand group = To(Kind::SetGroup);
    group.group = 3;
    // The group's scale is a linear gain, so the decibels are converted before they go into the
    // command.
    group.scale = engine::DecibelsToGain(-6.0f);
    mixer.Apply(group);
    engine::VoiceCommand shot = Play(clip, 7);
    shot.kind = Kind::PlayOneShot;
    shot.group = 3;
    shot.scale = 0.5f;
    shot.level = 0.5f;
    mixer.Apply(shot);
    std::vector<float> out(1);
    mixer.Mix(out);
    EXPECT_NEAR(out[0], 0.8f * 0.25f * 0.5f, 0.002f);  // -6 dB is about half the amplitude
    EXPECT_FLOAT_EQ(engine::DecibelsToGain(0.0f), 1.0f);
    // The plain formula would give 0.0001; -80 dB counts as full silence.
    EXPECT_FLOAT_EQ(engine::DecibelsToGain(-80.0f), 0.0f);
}

TEST(VoiceMixer, PausedEmitterIsSilentAndResumesWhereItWas) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples ramp{kRate, {0.1f, 0.2f, 0.3f, 0.4f}};
    mixer.Apply(Play(ramp));
    std::vector<float> out(2);
    mixer.Mix(out);
    mixer.Apply(To(Kind::Pause));
    // Mixing while paused must give zeros and not advance, or the ramp would not go on at 0.3.
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f}));
    mixer.Apply(To(Kind::UnPause));
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.3f, 0.4f}));
}

TEST(VoiceMixer, LoopWrapsAroundTheClip) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples ramp{kRate, {0.1f, 0.2f, 0.3f}};
    mixer.Apply(Play(ramp, 1, 1.0f, true));
    std::vector<float> out(7);
    mixer.Mix(out);
    // The seventh sample is the first one again, with no gap at the seam.
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_EQ(mixer.activeVoices(), 1);
}

TEST(VoiceMixer, PlayReplacesTheEmittersClipWhileOneShotsOverlapAndStopEndsAll) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples a = Constant(0.1f, 100);
    const engine::ClipSamples b = Constant(0.2f, 100);
    mixer.Apply(Play(a));
    engine::VoiceCommand shot = Play(a);
    shot.kind = Kind::PlayOneShot;
    mixer.Apply(shot);
    mixer.Apply(Play(b));
    mixer.Apply(Play(b, 2));
    std::vector<float> out(1);
    mixer.Mix(out);
    // The second Play replaced emitter 1's clip but not its shot: 0.1 from the shot, 0.2 from the
    // new clip and 0.2 from emitter 2.
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.2f + 0.2f);
    mixer.Apply(To(Kind::Stop));
    // Stop ended both voices of emitter 1 and left emitter 2 alone.
    EXPECT_EQ(mixer.activeVoices(), 1);
}

TEST(VoiceMixer, LevelChangesReachPlayingVoicesAndTheSumIsClamped) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples loud = Constant(0.9f, 100);
    mixer.Apply(Play(loud, 1));
    mixer.Apply(Play(loud, 2));
    std::vector<float> out(1);
    mixer.Mix(out);
    // 0.9 + 0.9 is 1.8, limited to 1.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    engine::VoiceCommand mute = To(Kind::SetLevel, 2);
    mute.level = 0.0f;
    mixer.Apply(mute);
    mixer.Mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.9f);
}

TEST(VoiceMixer, DropsVoicesBeyondItsCapacity) {
    engine::VoiceMixer mixer(kRate);
    const engine::ClipSamples clip = Constant(0.01f, 100);
    // Each voice needs its own emitter, because a second Play on the same one would replace the
    // first and never fill the mixer.
    for (int emitter = 0; emitter < engine::VoiceMixer::kMaxVoices + 4; ++emitter) mixer.Apply(Play(clip, emitter));
    EXPECT_EQ(mixer.activeVoices(), engine::VoiceMixer::kMaxVoices);
}

}  // namespace
