// The game scenes' event sounds, reached as `--scene` does (from "Main"): a ticket taken in a run
// is heard through the scene's ticket sound, on the effects group.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "foundation/events/tovo_event.h"
#include "foundation/events/messenger.h"
#include "run/pickups/collectable.h"
#include "screens/support/game_start_world.h"
#include "start_up.h"

namespace {

class RunSceneSounds : public test::GameStartWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunSceneSounds, ATakenTicketIsHeardOnceThroughTheSceneSound) {
    StartInFirstScene(m_world, std::string(GetParam()));
    m_world.Step(kFrame);
    ASSERT_TRUE(StepUntil([this] { return m_world.Find("TicketSound") != nullptr; }, 10.0));
    Steps(2);
    engine::AudioRecorder& recorder = engine::AudioSystem::Current().recorder();
    recorder.Clear();

    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Ticket, nullptr);
    const auto played = recorder.Find(engine::AudioEventKind::PlayOneShot, "TicketSound");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "Ticket");
    EXPECT_EQ(played[0].groupPath, "MainMixer/Master/SFX");

    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, nullptr);
    EXPECT_EQ(recorder.Find(engine::AudioEventKind::PlayOneShot, "TicketSound").size(), 1u) << "a coin is not a ticket";
}

INSTANTIATE_TEST_SUITE_P(GameScenes, RunSceneSounds, ::testing::Values("Endless", "Mission"));

}  // namespace
