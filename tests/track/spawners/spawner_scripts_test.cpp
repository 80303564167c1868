/*
 * Checks which spawn script a spawner runs and how requests swap it. The script comes from the
 * tutorial, from the level or from a folder of scripts, and is chosen at Initialize by the endless
 * spawner and at GameStart by the missions spawner. A request for a random script parks the
 * running one in a map keyed by folder, and a restore request brings the parked one back. The
 * tests therefore follow three pieces of state together: the current script, the parked map and
 * the current folder. The last test checks that jetpack timers set the flight flag on both the
 * spawner and its script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/rules/levels/level.h"
#include "support/log_capture.h"
#include "track/spawners/spawner_fixture.h"

namespace {

using test::SpawnerTest;
using SpawnerEvents = TovoEvent::SpawnerEvents;

constexpr const char* kDefault = "SpawnScripts/Default";

// Goes out as a broadcast instead of a call on the spawner, so the tests also cover that the
// spawner listens.
void SetRandomSpawner(const std::string& folder) {
    Messenger::Broadcast<std::string, SpawnScriptReplaceOptions>(SpawnerEvents::SetRandomSpawner, folder,
                                                                 SpawnScriptReplaceOptions::None);
}
void RestorePreviousSpawner(const std::string& folder) {
    Messenger::Broadcast<std::string>(SpawnerEvents::RestorePreviousSpawner, folder);
}

TEST_F(SpawnerTest, InitializeLogsTheGameStartSubscriptionAndKeepsTheRunnerAndRegistry) {
    Registry({Road("Road60", 60.0f)});
    // Captured before the spawner is made, since the subscription is logged inside Initialize.
    test::LogCapture log;
    EndlessSpawner& spawner = TutorialEndless({city});
    EXPECT_TRUE(log.Contains("AddListener(TovoEvent.GameStateEvents.GameStart"));
    EXPECT_EQ(spawner.prefabManager(), registry);
    EXPECT_EQ(spawner.characterController(), runner);
    EXPECT_EQ(spawner.checkTransform(), &runner->transform());
    // The folder is the default one although the tutorial script is running; that is why later
    // tests find the tutorial parked under this key.
    EXPECT_EQ(spawner.currentSpawnScriptDir(), kDefault);
}

TEST_F(SpawnerTest, ANewRunnerReplacesTheOldOneAndItsTransform) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    ZorvikCharacter* next = world.Instantiate(runner->gameObject())->GetComponent<ZorvikCharacter>();
    // The broadcast changes both the controller and the transform the spawner checks, while the
    // setter further down changes the controller alone.
    Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, next);
    EXPECT_EQ(spawner.characterController(), next);
    EXPECT_EQ(spawner.checkTransform(), &next->transform());
    EXPECT_EQ(spawner.prefabManager(), registry);

    test::LogCapture log;
    spawner.SetCharacterController(runner);
    EXPECT_TRUE(log.Contains("Setted CharacterController"));
    EXPECT_EQ(spawner.checkTransform(), &next->transform()) << "the property leaves the check transform";
}

TEST_F(SpawnerTest, TheEndlessSpawnerRunsTheTutorialScriptUntilTheMovementPhaseIsCompleted) {
    Registry({Road("Road60", 60.0f)});
    // The phase has to be set before Initialize, which picks the script. Of these cases Board
    // still runs the tutorial, and MovementTutorial ends it.
    const struct Case {
        TutorialPhase completed;
        bool tutorial;
    } cases[] = {{TutorialPhase::Crouch, true}, {TutorialPhase::Board, true}, {TutorialPhase::MovementTutorial, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.completed));
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(c.completed));
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<EndlessSpawner>();
        spawner->SetTutorialSpawnScript(ScriptTemplate("Tutorial", {city}));
        spawner->Initialize(registry, runner);
        ASSERT_NE(spawner->spawnScript(), nullptr);
        // The tutorial script has one element; the default folder's script three.
        EXPECT_EQ(spawner->spawnScript()->elements().size(), c.tutorial ? 1u : 3u);
        // The running script hangs below the spawner, so destroying the spawner at the end of the
        // round takes it along.
        EXPECT_EQ(&spawner->spawnScript()->transform().parent()->gameObject(), &spawner->gameObject());
        EXPECT_TRUE(spawner->queuedSpawnScripts().empty());
        world.DestroyImmediate(&spawner->gameObject());
    }
}

TEST_F(SpawnerTest, WithoutATutorialScriptTheTutorialRunTakesADefaultScript) {
    Registry({Road("Road60", 60.0f)});
    Configuration::SetLastCompletedBasicTutorialPhase(0);
    test::LogCapture log;
    auto* spawner = world.CreateGameObject("Spawner")->AddComponent<EndlessSpawner>();
    // SetTutorialSpawnScript is left out, so the choice falls back to the default folder and logs
    // that, instead of leaving the spawner without a script.
    spawner->Initialize(registry, runner);
    ASSERT_NE(spawner->spawnScript(), nullptr);
    EXPECT_EQ(spawner->spawnScript()->elements().size(), 3u);
    EXPECT_TRUE(log.Contains("no tutorial spawn script"));
}

TEST_F(SpawnerTest, TheMissionsSpawnerChoosesADefaultScriptAtEveryGameStart) {
    Registry({Road("Road60", 60.0f)});
    MissionsSpawner& spawner = Missions();
    // Unlike the endless spawner, this one has no script until GameStart; code that reads
    // spawnScript earlier must expect null.
    EXPECT_EQ(spawner.spawnScript(), nullptr);
    GameStart();
    SpawnScript* first = spawner.spawnScript();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StreetCount(), 1);
    GameStart();
    // The second start parks the first script instead of destroying it, so it can still be found
    // under the default folder.
    EXPECT_NE(spawner.spawnScript(), first);
    EXPECT_EQ(spawner.queuedSpawnScripts().at(kDefault).Get(), first);
}

TEST_F(SpawnerTest, TheMissionsSpawnerRunsTheLevelsOwnScript) {
    Registry({Road("Road60", 60.0f)});
    SpawnScript* const levelScript = ScriptTemplate("LevelScript", {city}, 1, 1);
    auto* const level = world.CreateGameObject("Level")->AddComponent<Level>();
    // The level is not handed to the spawner, which has to find it in the world by itself.
    test::SetField(*level, "m_spawnScript", engine::Ref<SpawnScript>(levelScript));
    MissionsSpawner& spawner = Missions();
    GameStart();
    ASSERT_NE(spawner.spawnScript(), nullptr);
    EXPECT_EQ(spawner.spawnScript()->gameObject().name(), "LevelScript(Clone)");
    EXPECT_NE(spawner.spawnScript(), levelScript) << "an instance of the level's script";
    EXPECT_TRUE(spawner.queuedSpawnScripts().empty());
}

TEST_F(SpawnerTest, ALevelWithoutAScriptRunsADefaultOne) {
    Registry({Road("Road60", 60.0f)});
    // The level's script field stays unset here, and the outcome must match a run without a level.
    world.CreateGameObject("Level")->AddComponent<Level>();
    MissionsSpawner& spawner = Missions();
    GameStart();
    ASSERT_NE(spawner.spawnScript(), nullptr);
    EXPECT_EQ(spawner.currentSpawnScriptDir(), kDefault);
    EXPECT_EQ(spawner.spawnScript()->elements().size(), 3u);
}

TEST_F(SpawnerTest, ARequestForAFolderWhereAScriptIsParkedDestroysTheOlderParkedScript) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    test::LogCapture log;
    // A Ref, because this script is destroyed below. The first request parks the tutorial and runs
    // a second script; the next one destroys the tutorial, parks the second and runs a third, as
    // the map holds one script per folder.
    const engine::Ref<SpawnScript> tutorial = spawner.spawnScript();
    SetRandomSpawner(kDefault);
    EXPECT_TRUE(log.Contains("SetRandomSpawnScript()"));
    const engine::Ref<SpawnScript> second = spawner.spawnScript();
    ASSERT_NE(second.Get(), tutorial.Get());
    EXPECT_EQ(spawner.queuedSpawnScripts().at(kDefault).Get(), tutorial.Get());

    SetRandomSpawner(kDefault);
    // The step lets a destruction that is put off to the end of the frame take place.
    world.Step();
    EXPECT_TRUE(tutorial.IsDestroyed());
    EXPECT_EQ(spawner.queuedSpawnScripts().size(), 1u);
    EXPECT_EQ(spawner.queuedSpawnScripts().at(kDefault).Get(), second.Get());
    EXPECT_NE(spawner.spawnScript(), second.Get());
    EXPECT_EQ(spawner.currentSpawnScriptDir(), kDefault);
}

TEST_F(SpawnerTest, RestoringBringsBackTheParkedScriptWhereItLeftOff) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    GameStart();
    CountsOver(3);
    SpawnScript* tutorial = spawner.spawnScript();
    // Where the script stands now, to be compared once it is back; a fresh instance would start
    // over from its first element.
    const StreetController* lastOfTutorial = tutorial->lastStreet();
    const int element = tutorial->currentElement();
    SetRandomSpawner(kDefault);
    // Held by a Ref because restoring destroys the script that replaced the tutorial; it is not
    // parked in turn.
    const engine::Ref<SpawnScript> swapped = spawner.spawnScript();
    CountsOver(3);

    test::LogCapture log;
    RestorePreviousSpawner(kDefault);
    world.Step();
    EXPECT_TRUE(log.Contains("RestorePreviousSpawnScript()"));
    EXPECT_TRUE(swapped.IsDestroyed());
    EXPECT_EQ(spawner.spawnScript(), tutorial);
    EXPECT_EQ(tutorial->lastStreet(), lastOfTutorial);
    EXPECT_EQ(tutorial->currentElement(), element);
    EXPECT_TRUE(spawner.queuedSpawnScripts().empty());
    EXPECT_EQ(spawner.currentSpawnScriptDir(), kDefault);
}

TEST_F(SpawnerTest, RequestsThatCannotBeServedKeepTheCurrentScript) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    SpawnScript* tutorial = spawner.spawnScript();
    test::LogCapture log;

    RestorePreviousSpawner(kDefault);  // nothing parked at all
    EXPECT_EQ(spawner.spawnScript(), tutorial);

    // A failed request must leave the script, the parked map and the folder alone. Parking the
    // current script before a new one is found would leave the spawner without any.
    for (const char* folder : {"SpawnScripts/Nowhere", "Prefabs/Track/Modules"}) {
        SCOPED_TRACE(folder);
        log.Clear();
        SetRandomSpawner(folder);
        EXPECT_TRUE(log.Contains("holds no spawn script"));
        EXPECT_EQ(spawner.spawnScript(), tutorial);
        EXPECT_TRUE(spawner.queuedSpawnScripts().empty());
        EXPECT_EQ(spawner.currentSpawnScriptDir(), kDefault);
    }

    // One successful swap comes first, so the map is not empty and the missing key is the sole
    // reason for the refusal.
    SetRandomSpawner(kDefault);
    SpawnScript* current = spawner.spawnScript();
    log.Clear();
    RestorePreviousSpawner("SpawnScripts/Underground 1/Default");  // others are parked, not this one
    world.Step();
    EXPECT_TRUE(log.Contains("no spawn script is parked under 'SpawnScripts/Underground 1/Default'"));
    EXPECT_EQ(spawner.spawnScript(), current);
    EXPECT_EQ(spawner.queuedSpawnScripts().at(kDefault).Get(), tutorial);
}

struct TimerCase {
    const char* name;
    bool endless;
    CollectableType type;
    float time;
    bool flight;
};

class JetpackTimer : public SpawnerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(JetpackTimer, OnlyAJetpackTimerStartsAFlightAndMissionsIgnoreOneWithoutTime) {
    Registry({Road("Road60", 60.0f, 100.0f)});
    ScriptedStreetSpawner* spawner = nullptr;
    if (GetParam().endless) {
        spawner = &TutorialEndless({city});
    } else {
        spawner = &Missions();
        // The missions spawner has no script before GameStart, and the checks below read the
        // script's own flag.
        GameStart();
    }
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet, GetParam().type,
                                                 GetParam().time);
    EXPECT_EQ(spawner->jetpackMode(), GetParam().flight);
    EXPECT_EQ(spawner->spawnScript()->jetpackMode(), GetParam().flight);
    // Sent in the cases without a flight too, where both flags simply have to stay false.
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackOver);
    EXPECT_FALSE(spawner->jetpackMode());
    EXPECT_FALSE(spawner->spawnScript()->jetpackMode());
}

// A jetpack timer of 0 separates the two spawners: the endless one takes it as a flight, the
// missions one does not. The magnet and the boots start no flight even with time on the timer.
INSTANTIATE_TEST_SUITE_P(Spawners, JetpackTimer,
                         ::testing::Values(TimerCase{"EndlessJetpack", true, CollectableType::Jetpack, 5.0f, true},
                                           TimerCase{"EndlessJetpackWithoutTime", true, CollectableType::Jetpack, 0.0f, true},
                                           TimerCase{"EndlessMagnet", true, CollectableType::Magnet, 5.0f, false},
                                           TimerCase{"MissionsJetpack", false, CollectableType::Jetpack, 5.0f, true},
                                           TimerCase{"MissionsJetpackWithoutTime", false, CollectableType::Jetpack, 0.0f, false},
                                           TimerCase{"MissionsBoots", false, CollectableType::Boots, 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
