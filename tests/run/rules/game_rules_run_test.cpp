#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "foundation/sound/sound_fixture.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/screen_driver.h"
#include "character/support/worn_set.h"

namespace {

using GameState = TovoEvent::GameStateEvents;

// Rules with a runner, as every mode's rules have once the run has begun.
class RunnerRules : public GameRules {
public:
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* character() const override { return runner; }
};

// A whole run on a fake real-time clock: the game's sound manager plays the music, the screens
// are stood in for by the screen driver, and time moves only when the test says.
class GameRulesRunTest : public test::SoundFixture {
protected:
    GameRulesRunTest() {
        engine::RegisterPhysicsTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        Configuration::LoadValues();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        manager = &StartManager();
        const engine::GameObject* runnerTemplate = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        EXPECT_NE(runnerTemplate, nullptr);
        rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = world.Instantiate(*runnerTemplate)->GetComponent<ZorvikCharacter>();
        // The clock starts at 0 for the run, whatever the manager's first frame took.
        world.time().realtimeSinceStartup = 0.0;
    }
    ~GameRulesRunTest() override { Configuration::Reset(); }

    void Seconds(double seconds) { world.AdvanceRealtime(seconds); }
    std::vector<std::string> MusicPlays() const {
        std::vector<std::string> clips;
        for (const auto& event : EventsOf(engine::AudioEventKind::Play, SourceOf(*manager, "Music"))) {
            clips.push_back(event.clip);
        }
        return clips;
    }

    ZK::SoundManager* manager = nullptr;
    RunnerRules* rules = nullptr;
};

TEST_F(GameRulesRunTest, APausedAndRevivedRunKeepsExactPlayTimeReviveStatsAndMusic) {
    const int playsBefore = Configuration::playCount();
    Seconds(1.0);
    rules->Initialize();
    Messenger::Broadcast<>(GameState::GameStart);  // start at 1
    Messenger::Broadcast<>(GameState::InGame);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"RockNRoll"});

    Seconds(20.0);
    test::ScreenDriver::PressPause();  // at 21
    Seconds(10.0);
    test::ScreenDriver::PressResume();  // at 31: 10 s paused
    engine::Time::SetTimeScale(1.0f);
    Messenger::Broadcast<>(GameState::InGame);

    Seconds(30.0);
    Messenger::Broadcast<>(GameState::Lose);  // at 61
    Seconds(5.0);
    test::ScreenDriver::PayRevive();  // at 66: 15 s paused
    Messenger::Broadcast<>(GameState::InGame);

    Seconds(4.0);
    Messenger::Broadcast<>(GameState::Lose);  // at 70
    Seconds(3.0);
    test::ScreenDriver::EndRun();  // at 73

    EXPECT_EQ(rules->gameTime(), 72.0f);
    EXPECT_EQ(rules->gameTimeFinal(), 57.0f);
    EXPECT_EQ(rules->reviveStats(), (std::vector<GameRules::ReviveStat>{{ReviveType::Coins, 1}}));
    EXPECT_EQ(rules->reviveCount(), 1);
    EXPECT_EQ(Configuration::playCount(), playsBefore + 1);
    // The first InGame fades the first in-game track in; the later ones continue that track.
    EXPECT_EQ(MusicPlays(), (std::vector<std::string>{"RockNRoll", "RockNRoll", "RockNRoll"}));
}

TEST_F(GameRulesRunTest, WithoutARunnerInGameStartsNoMusic) {
    rules->runner = nullptr;
    rules->Initialize();
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::InGame);
    EXPECT_TRUE(MusicPlays().empty());
    rules->runner = world.FindObjectOfType<ZorvikCharacter>();
    Messenger::Broadcast<>(GameState::InGame);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"RockNRoll"});
}

TEST_F(GameRulesRunTest, TheWornSetsMusicPlaysInTheRunAndTheDefaultMusicIsBackAfterIt) {
    // A complete set with its own music.
    ZK::SetController* set = test::WearBareSet(*rules->runner, rules->runner->gameObject());
    Tovo::DAO::SoundDataBase music;
    const int firstTrack = static_cast<int>(ZK::AudioID::Music::InGame::RockNRoll);
    music.data().emplace_back(firstTrack);
    music.data().back().ChangePath("Sounds/Music/Sport");
    test::SetField(*set, "musicDatabase", engine::Ref<Tovo::DAO::SoundDataBase>(&music));

    rules->Initialize();
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::InGame);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"Sport"});
    test::ScreenDriver::EndRun();
    EXPECT_EQ(manager->musicDataBase()->GetDataById(firstTrack)->GetPath(), "Sounds/Music/RockNRoll");
}

}  // namespace
