/*
 * Loads the track scene in a world of its own and checks in the audio recorder that the runner's
 * first footsteps alternate from StepB and go to the SFX mixer group.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"
#include "../support/run_services.h"

namespace {

// The track scene that the window build starts: its runner is heard, footsteps first.
TEST(TrackSceneSounds, TheRunnersFootstepsAreHeardInTheTrackScene) {
    engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterTrackTypes();
    RegisterRunTypes();
    RegisterTestingTypes();
    engine::World world;
    // Declared after the world and so destroyed before it, while the registry it is installed in
    // still exists.
    const test::RunServices services(world);
    engine::AudioRecorder& recorder = engine::AudioSystem::Current().recorder();
    // Cleared before the scene loads, so entries 0 and 1 below are its first two steps.
    recorder.Clear();
    world.LoadScene("TrackRun");
    world.StepFrames(60);
    const auto steps = recorder.Find(engine::AudioEventKind::PlayOneShot, "Steps");
    ASSERT_GE(steps.size(), 2U);
    EXPECT_EQ(steps[0].clip, "StepB");
    EXPECT_EQ(steps[1].clip, "StepA");
    EXPECT_EQ(steps[0].groupPath, "MainMixer/Master/SFX");
}

}  // namespace
