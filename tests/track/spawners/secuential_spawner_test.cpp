// The sequential spawner (templates in authored order, the replacement after a bonus section,
// its own clearing on a revive) and the test scenes' spawner of hand-placed streets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "run/rules/revive_type.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/environment_spawner_test.h"
#include "track/spawners/secuential_spawner.h"
#include "track/spawners/spawner_fixture.h"

namespace {

using test::SpawnerTest;

// Three templates of equal length, so that each street adds 40 to the path and the ids alone show
// the order.
class SecuentialSpawnerTest : public SpawnerTest {
protected:
    SecuentialSpawnerTest() { Registry({Road("A", 40.0f), Road("B", 40.0f), Road("C", 40.0f)}); }

    // A spawner that keeps every street it appends on the path.
    SecuentialSpawner& MakeSpawner() {
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<SecuentialSpawner>();
        // Far beyond the distances run here, so no street is dropped at the back and StreetIds()
        // shows the whole sequence from its start.
        test::SetField(*spawner, "m_destroyDistance", 10000.0f);
        spawner->Initialize(registry, runner);
        return *spawner;
    }
    std::vector<std::string> StreetIds() const {
        std::vector<std::string> ids;
        for (int i = 0; const StreetController* street = path->GetStreetAt(i); ++i) ids.push_back(street->streetId());
        return ids;
    }
    // Leaves the indestructible flag at its default, which lets a revive clear the object.
    engine::Ref<engine::GameObject> Obstacle(const char* name, float z) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition({0, 0, z});
        object->AddComponent<ObstacleController>();
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        return engine::Ref<engine::GameObject>(object);
    }
    static void ExitBonus() { Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus); }
};

TEST_F(SecuentialSpawnerTest, StartsWithTheFirstTwoTemplatesAndGoesOnInAuthoredOrder) {
    MakeSpawner();
    GameStart();
    // The path reaches 80 of the 100 needed, so the routine's first pass appends C at once.
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "C"}));
    Frame();
    EXPECT_EQ(StreetIds().size(), 3u) << "120 ahead of the runner is enough";
    // Each of these frames takes the runner 40 further. At 40 the path's 120 leave 80 ahead, so A
    // is appended; at 80 the new 160 again leave 80, so B follows.
    Frame(40.0f);
    Frame(40.0f);
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_EQ(modules(), std::vector<std::string>(5, "Module")) << "every street gets a fitting module";
}

TEST_F(SecuentialSpawnerTest, GameStartAndResetBeginTheSequenceAgain) {
    SecuentialSpawner& spawner = MakeSpawner();
    GameStart();
    Frame(40.0f);
    // The index counts on past the three templates instead of wrapping: three streets at the start
    // and one more make 4, and the next template would be 4 modulo 3, the second.
    ASSERT_EQ(spawner.currentIndex(), 4);
    // The runner goes back first. Left at 40, it would have only 80 of the fresh 120 ahead, and a
    // fourth street would be due.
    runner->SetCurrentDistance(0.0f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Reset);
    Frame();
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SecuentialSpawnerTest, ExitBonusReplacesTheLastStreetWithTheNextTemplate) {
    MakeSpawner();
    GameStart();
    ASSERT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "C"}));
    ExitBonus();
    // C is taken off and the sequence goes on from index 3, which is A again; C is not repeated.
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "A"}));
    // Taking off the last street gives its 40 back before the new one adds 40, so the length stays
    // at 120.
    EXPECT_FLOAT_EQ(path->maxLength(), 120.0f);
    Frame(40.0f);
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"A", "B", "A", "B"})) << "the routine runs on after the exit";
}

TEST_F(SecuentialSpawnerTest, ExitBonusOnAnEmptyPathReplacesNothingAndTheRestartedRoutineBeginsTheSequence) {
    SecuentialSpawner& spawner = MakeSpawner();
    // There was no GameStart, so the path is empty and there is no last street to replace. The
    // exit still restarts the routine, whose first pass appends one street at once, though 40 is
    // short of the 100 needed.
    ExitBonus();
    EXPECT_EQ(StreetIds(), std::vector<std::string>{"A"}) << "no template is used up by the replacement";
    EXPECT_EQ(spawner.currentIndex(), 1);
}

TEST_F(SecuentialSpawnerTest, ThePauseOfTheRulesDoesNotStopTheSequence) {
    SecuentialSpawner& spawner = MakeSpawner();
    GameStart();
    spawner.Pause();
    Frame(40.0f);
    // Three streets from the start and one for the 40 run while paused.
    EXPECT_EQ(StreetIds().size(), 4u);
}

TEST_F(SecuentialSpawnerTest, OnlyAReviveClearsObstaclesAndThenAtTheEndOfTheFrame) {
    SecuentialSpawner& spawner = MakeSpawner();
    const engine::Ref<engine::GameObject> near = Obstacle("near", 40.0f);
    const engine::Ref<engine::GameObject> far = Obstacle("far", 70.0f);
    Frame();
    // A reach of 100 would cover both obstacles. The frame that follows gives a delayed removal
    // time to show.
    spawner.DeleteObstacles(100.0f);
    Frame();
    EXPECT_TRUE(near) << "the rules' clearing through the slot removes nothing";
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
    EXPECT_TRUE(near) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(near);
    // The revive's own clearing takes the obstacle at 40 but does not reach the one at 70.
    EXPECT_TRUE(far);
}

TEST_F(SecuentialSpawnerTest, AStoppedSpawnerHearsNoGameStart) {
    SecuentialSpawner& spawner = MakeSpawner();
    // Stopped after Initialize, so the spawner no longer answers the event; otherwise GameStart
    // alone would put A, B and C on the path.
    spawner.Stop();
    GameStart();
    Frame();
    EXPECT_TRUE(StreetIds().empty());
}

class EnvironmentSpawnerTestTest : public SpawnerTest {
protected:
    // A live copy of a street template, as a street placed in a test scene.
    StreetController* Placed(const std::string& name) {
        return world.Instantiate(Road(name, 40.0f)->gameObject())->GetComponent<StreetController>();
    }
};

TEST_F(EnvironmentSpawnerTestTest, AppendsItsStreetsInOrderWithoutCopies) {
    struct Case {
        std::vector<std::string> names;
    };
    // Several streets, a single one, and none: an empty list must leave the path empty with length
    // 0.
    const Case cases[] = {{{"X", "Y", "Z"}}, {{"Y"}}, {{}}};
    for (const Case& c : cases) {
        // The path belongs to the fixture and would still hold the streets of the case before.
        path->Reset();
        std::vector<engine::Ref<StreetController>> placed;
        for (const std::string& name : c.names) placed.emplace_back(Placed(name));
        auto* spawner = world.CreateGameObject("TestSpawner")->AddComponent<ZK::Balance::EnvironmentSpawnerTest>();
        // The streets are set before the first frame, because this spawner gets no Initialize call
        // and no event: the frame alone makes it append them.
        spawner->SetStreets(placed);
        Frame();
        std::vector<StreetController*> onPath;
        for (int i = 0; StreetController* street = path->GetStreetAt(i); ++i) onPath.push_back(street);
        ASSERT_EQ(onPath.size(), placed.size()) << c.names.size() << " streets";
        // Compares addresses, not ids, since a copy would carry the same id.
        for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(onPath[i], placed[i].Get()) << "the placed object itself";
        EXPECT_FLOAT_EQ(path->maxLength(), 40.0f * static_cast<float>(placed.size()));
        // Removes the spawner so that it does not take part in the next case.
        world.Destroy(&spawner->gameObject());
    }
}

}  // namespace
