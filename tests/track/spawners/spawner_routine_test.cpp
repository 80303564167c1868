/*
 * Runs the spawners' per-frame routine and checks how many streets the path holds after each
 * frame. GameStart builds the first street at once; each later world step appends at most one
 * more, as long as the path end is not beyond the reach ahead of the runner. The registry must be
 * made before the spawner, which takes it in Initialize, and the spawner before GameStart, which
 * it listens for. Most streets are 60 long, so path ends fall at multiples of 60 and the expected
 * counts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "track/spawners/spawner_fixture.h"

namespace {

using test::SpawnerTest;

TEST_F(SpawnerTest, GameStartBuildsTheFirstStreetAndEachFrameAppendsAtMostOne) {
    Registry({Road("Road60", 60.0f)});
    TutorialEndless({city});
    runner->SetCurrentDistance(50.0f);
    GameStart();
    EXPECT_EQ(StreetCount(), 1);
    EXPECT_EQ(path->maxLength(), 60.0f);
    // 60 and 120 lie within 50 + 100 of the runner, 180 does not.
    EXPECT_EQ(CountsOver(4), (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(modules(), (std::vector<std::string>(3, "Module")));
}

TEST_F(SpawnerTest, TheRunnerAtZeroGetsASecondStreetAtTheNextFrameOnly) {
    Registry({Road("Road60", 60.0f)});
    TutorialEndless({city});
    GameStart();
    // The end at 60 is within 0 + 100, so a street is added; the end at 120 is not, so the count
    // stays at two.
    EXPECT_EQ(CountsOver(3), (std::vector<int>{2, 2, 2}));
}

struct ReachCase {
    float spawnDistance;
    int streetsAtStart;
};

class SpawnReach : public SpawnerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SpawnReach, TheLastStreetsSpawnDistanceIsKeptAheadButNeverLessThanTheMinimum) {
    Registry({Road("Road", 60.0f, GetParam().spawnDistance)});
    TutorialEndless({city});
    GameStart();
    EXPECT_EQ(CountsOver(4).back(), GetParam().streetsAtStart);
    // At constant speed the path end stays beyond the runner plus the reach, by at most one
    // street.
    const float reach = std::max(GetParam().spawnDistance, 100.0f);
    // A step of 7 is far below the street length of 60, so one append per frame keeps up. With
    // reach 100, the end at 120 comes within reach at distance 21 and grows to 180, just under 21
    // + 100 + 60.
    for (int i = 0; i < 60; ++i) {
        Frame(7.0f);
        EXPECT_GT(path->maxLength(), runner->currentDistance() + reach) << i;
        EXPECT_LE(path->maxLength(), runner->currentDistance() + reach + 60.0f) << i;
    }
}

// Ends fall at 60, 120 and 180. A reach of 150 needs the third street; 50 is raised to 100 and
// needs two, where 50 itself would be met by the first.
INSTANTIATE_TEST_SUITE_P(Spawners, SpawnReach,
                         ::testing::Values(ReachCase{150.0f, 3}, ReachCase{100.0f, 2}, ReachCase{50.0f, 2}));

TEST_F(SpawnerTest, AStreetEndingAt40IsRemovedOnlyByAnAppendWhileTheRunnerIsBeyond70) {
    StreetController* short40 = Road("Road40", 40.0f, 100.0f, &city);
    Registry({short40, Road("Beach60", 60.0f, 100.0f, &beach)});
    // One city street, then beach streets for ever.
    Configuration::SetLastCompletedBasicTutorialPhase(0);
    auto* spawner = world.CreateGameObject("Spawner")->AddComponent<EndlessSpawner>();
    SpawnScript* script = ScriptTemplate("Tutorial", {city, beach}, 1, 1);
    std::vector<SpawnScriptElement> elements = script->elements();
    // ScriptTemplate gave both elements one street each. The beach element is lengthened in a
    // copy, which is written back before Initialize picks the script up.
    elements[1].min = elements[1].max = 1000;
    test::SetField(*script, "m_elements", elements);
    spawner->SetTutorialSpawnScript(script);
    spawner->Initialize(registry, runner);
    GameStart();
    // An end exactly at the reach still calls for a street: 100 <= 0 + 100 brings the third.
    EXPECT_EQ(CountsOver(3), (std::vector<int>{2, 3, 3}));  // ends 40, 100, 160
    const auto first = [this] { return path->GetStreetAt(0)->streetId(); };
    ASSERT_EQ(first(), "Road40");

    runner->SetCurrentDistance(70.0f);  // 160 <= 170: appended, but 40 is not behind 70 - 30
    world.Step();
    EXPECT_EQ(StreetCount(), 4);
    EXPECT_EQ(first(), "Road40");
    runner->SetCurrentDistance(100.0f);  // beyond 70, but 220 is far enough ahead
    world.Step();
    EXPECT_EQ(StreetCount(), 4);
    EXPECT_EQ(first(), "Road40");
    runner->SetCurrentDistance(121.0f);  // 220 <= 221: appended, and 40 < 91
    world.Step();
    // One street is added at the end and one removed from the front. The removal does not shorten
    // maxLength, which goes on from 220 to 280.
    EXPECT_EQ(StreetCount(), 4);
    EXPECT_EQ(first(), "Beach60");
    EXPECT_EQ(path->maxLength(), 280.0f);
}

TEST_F(SpawnerTest, NothingIsAppendedWhilePausedAndContinueAppendsOneLandingStreetAtTheNextFrame) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    GameStart();
    CountsOver(2);
    spawner.Pause();
    // The end at 120 is far behind the runner here, so only the pause holds appends back.
    runner->SetCurrentDistance(500.0f);
    EXPECT_EQ(CountsOver(3), (std::vector<int>{2, 2, 2}));

    runner->SetCurrentDistance(0.0f);  // the path reaches far enough ahead
    spawner.Continue();
    EXPECT_FALSE(spawner.isPaused());
    EXPECT_TRUE(spawner.forceSpawn());
    // The end at 120 is beyond 0 + 100, so the third street comes from the forced spawn alone, and
    // just once.
    EXPECT_EQ(CountsOver(3), (std::vector<int>{3, 3, 3}));
    EXPECT_FALSE(spawner.forceSpawn());
    EXPECT_EQ(modules(), (std::vector<std::string>{"Module", "Module", "Landing"}));
}

TEST_F(SpawnerTest, TheEndlessSpawnerAnnouncesEveryStreetOfItsRoutineAndTheMissionsSpawnerNone) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& endless = TutorialEndless({city});
    GameStart();
    CountsOver(2);
    ASSERT_EQ(announced().size(), 1u) << "the first street is not announced";
    EXPECT_EQ(announced()[0], path->lastStreet());
    EXPECT_EQ(endless.lastStreet(), path->lastStreet());
    // Removed first so that the next GameStart reaches the missions spawner alone.
    world.DestroyImmediate(&endless.gameObject());

    MissionsSpawner& missions = Missions();
    GameStart();
    CountsOver(2);
    EXPECT_EQ(StreetCount(), 2);
    EXPECT_EQ(announced().size(), 1u);
    EXPECT_EQ(missions.lastStreet(), path->lastStreet());
}

// Streets 60 long; the flight lands at 500, inside the street from 480 to 540; the runner
// moves 7 per frame from 0.
struct LandingCase {
    const char* name;
    bool endless;
    std::vector<float> landingEnds;
};

class JetpackLanding : public SpawnerTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(JetpackLanding, StreetsAppendedDuringTheFlightGetLandingModules) {
    Registry({Road("Road60", 60.0f)});
    ScriptedStreetSpawner* spawner = nullptr;
    if (GetParam().endless) {
        spawner = &TutorialEndless({city});
    } else {
        spawner = &Missions();
    }
    GameStart();
    GiveJetpack(1.0f);
    // One second in four steps at 500 per second gives 500, and height 0 adds no fall. The 5
    // seconds of the timer below do not enter the distance: they would give 2500.
    world.time().fixedDeltaTime = 0.25;
    runner->SetCurrentSpeed(500.0f);
    runner->transform().SetPosition({0, 0, 0});
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet,
                                                 CollectableType::Jetpack, 5.0f);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackEquipped);
    ASSERT_TRUE(spawner->jetpackMode());
    ASSERT_FLOAT_EQ(spawner->jetpackLandDistance(), 500.0f);
    EXPECT_EQ(runner->currentDistance(), 0.0f);

    std::vector<float> landingEnds;
    for (int i = 0; i < 120; ++i) {
        const std::size_t placed = modules().size();
        Frame(7.0f);
        // A frame appends at most one street, so the last module belongs to it and maxLength is
        // its end.
        if (modules().size() > placed && modules().back() == "Landing") landingEnds.push_back(path->maxLength());
    }
    EXPECT_EQ(landingEnds, GetParam().landingEnds);
}

// The landing at 500 falls in the street ending at 540. The endless spawner gives the following
// street a landing module as well, the missions spawner does not.
INSTANTIATE_TEST_SUITE_P(Spawners, JetpackLanding,
                         ::testing::Values(LandingCase{"Endless", true, {540.0f, 600.0f}},
                                           LandingCase{"Missions", false, {540.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, AnElementWithoutStreetsSkipsTheFrameAndTheNextStreetComesLater) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({beach});
    test::LogCapture log;
    GameStart();
    EXPECT_EQ(StreetCount(), 0);
    spawner.Continue();
    EXPECT_EQ(CountsOver(2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(log.Contains("no element can place a street"));
    EXPECT_TRUE(spawner.forceSpawn()) << "the forced street is still owed";
}

TEST_F(SpawnerTest, ResetRebuildsTheFirstStreetWhileTheRoutineRunsOn) {
    Registry({Road("Road60", 60.0f)});
    TutorialEndless({city});
    GameStart();
    CountsOver(2);
    ASSERT_EQ(StreetCount(), 2);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Reset);
    EXPECT_EQ(path->maxLength(), 60.0f);
    EXPECT_EQ(StreetCount(), 1);
    // No new GameStart is sent: the routine that is still running adds the second street.
    EXPECT_EQ(CountsOver(2), (std::vector<int>{2, 2}));
}

TEST_F(SpawnerTest, StopOnlyUnsubscribesAndTheRunningRoutineGoesOn) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    GameStart();
    spawner.Stop();
    // 120 <= 30 + 100 calls for a third street and 180 does not, so growth to 3 shows the routine
    // alive after Stop.
    runner->SetCurrentDistance(30.0f);
    EXPECT_EQ(CountsOver(2), (std::vector<int>{2, 3}));
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Reset);
    EXPECT_EQ(StreetCount(), 3) << "Reset is no longer heard";
}

TEST_F(SpawnerTest, DisablingTheSpawnerStopsIt) {
    Registry({Road("Road60", 60.0f)});
    EndlessSpawner& spawner = TutorialEndless({city});
    // Disabled before GameStart, in contrast to the Stop test above, so even the first street is
    // missing.
    spawner.SetEnabled(false);
    GameStart();
    EXPECT_EQ(StreetCount(), 0);
}

}  // namespace
