// The bonus spawner and its lists: the list of a section, the repeated first street, modules
// that never repeat, and the clearing after a revive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "foundation/config/configuration.h"
#include "run/rules/revive_type.h"
#include "support/log_capture.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/spawners/bonus_spawner.h"
#include "track/spawners/spawner_fixture.h"

namespace {

using test::SpawnerTest;

// Provides two street templates of different length, three modules whose ids equal their names,
// and helpers that build lists and spawners from them.
class BonusSpawnerTest : public SpawnerTest {
protected:
    BonusSpawnerTest() {
        park = Road("Park", 80.0f);
        other = Road("Other", 40.0f);
        for (const char* name : {"A", "B", "C"}) {
            ObstacleModule* made = ModuleTemplate(name, city);
            made->SetObstacleModuleId(name);
            parkModules.emplace_back(made);
        }
        // Only Park is in the registry; Other reaches the path through the lists or by hand.
        Registry({park});
        // The phase lives in the static Configuration, so it is set for each test instead of being
        // inherited from the one before.
        SetSkateParkPhase(SkateParkTutorialPhase::Completed);
    }

    static void SetSkateParkPhase(SkateParkTutorialPhase phase) {
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(phase));
    }
    // A list template of these streets and the first `modules` park modules.
    BonusSpawnList* ListTemplate(const std::string& name, std::vector<engine::Ref<StreetController>> streets,
                                 std::size_t modules) {
        auto* list = world.CreateTemplateObject(name)->AddComponent<BonusSpawnList>();
        list->SetStreets(std::move(streets));
        // The count must not exceed the three park modules, or the end iterator would pass the end
        // of the vector. Zero gives an empty list.
        list->SetObstacles({parkModules.begin(), parkModules.begin() + static_cast<long>(modules)});
        return list;
    }
    BonusSpawnList* LiveList(std::size_t modules) {
        const BonusSpawnList* source = ListTemplate("List", {park}, modules);
        // Instantiates the template, since the tests pick from live lists and the templates serve
        // as sources.
        return world.Instantiate(source->gameObject())->GetComponent<BonusSpawnList>();
    }
    // A spawner with a tutorial list and one ordinary list, initialised on the runner.
    BonusSpawner& MakeSpawner(std::size_t modules = 3) {
        auto* spawner = world.CreateGameObject("BonusSpawner")->AddComponent<BonusSpawner>();
        spawner->SetTutorialSpawnScript(ListTemplate("TutorialList", {park, other}, modules));
        spawner->SetSpawnLists({ListTemplate("ParkList", {park, other}, modules)});
        // The lists are handed over before Initialize, which leaves the spawner with a live list
        // chosen by the saved tutorial phase. A test that needs another phase must set it before
        // calling MakeSpawner.
        spawner->Initialize(registry, runner);
        return *spawner;
    }
    static void EnterBonus() { Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus); }
    std::vector<std::string> StreetIds() const {
        std::vector<std::string> ids;
        // GetStreetAt gives null past the last street, which ends the loop; an empty path gives no
        // ids.
        for (int i = 0; const StreetController* street = path->GetStreetAt(i); ++i) ids.push_back(street->streetId());
        return ids;
    }

    StreetController* park = nullptr;
    StreetController* other = nullptr;
    std::vector<engine::Ref<ObstacleModule>> parkModules;
    test::LogCapture log;
};

TEST_F(BonusSpawnerTest, TheNextModuleNeverRepeatsTheOneBefore) {
    struct Case {
        std::size_t modules;
        std::vector<std::string> allowed;
    };
    // The pick is shared between lists, so with falling sizes a list can inherit an index beyond
    // its own end: 2 from the list of three means nothing in a list with indices 0 and 1. The pick
    // must still come from the allowed ids.
    const Case cases[] = {{3, {"A", "B", "C"}}, {2, {"A", "B"}}, {1, {"A"}}};
    for (const Case& c : cases) {
        BonusSpawnList* list = LiveList(c.modules);
        std::vector<std::string> picks;
        for (int i = 0; i < 40; ++i) picks.push_back(list->GetNextObstacleBonus()->obstacleModuleId());
        for (std::size_t i = 0; i < picks.size(); ++i) {
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), picks[i]), c.allowed.end()) << c.modules;
            // A list of one has no other module: it gives its only one every time.
            if (i > 0 && c.modules > 1) {
                EXPECT_NE(picks[i], picks[i - 1]) << c.modules << " modules, pick " << i;
            }
        }
        // C is the last entry, so this would notice a random range that stops one short.
        if (c.modules == 3) {
            EXPECT_NE(std::find(picks.begin(), picks.end(), "C"), picks.end()) << "every module comes up";
        }
    }
}

TEST_F(BonusSpawnerTest, AListWithoutModulesGivesNoneAndSaysSo) {
    BonusSpawnList* list = LiveList(0);
    EXPECT_EQ(list->GetNextObstacleBonus(), nullptr);
    EXPECT_TRUE(log.Contains("no obstacle modules"));
}

TEST_F(BonusSpawnerTest, ThePickIsSharedAcrossListsAndStartsAfreshOnlyDuringTheTutorial) {
    BonusSpawnList* first = LiveList(3);
    const std::string picked = first->GetNextObstacleBonus()->obstacleModuleId();
    const int index = first->lastObstacleIndex();
    BonusSpawnList* second = LiveList(3);
    // Read before the second list has picked, so the index can only come from the first list.
    EXPECT_EQ(second->lastObstacleIndex(), index) << "a finished tutorial keeps the shared pick";
    EXPECT_NE(second->GetNextObstacleBonus()->obstacleModuleId(), picked) << "not repeated across lists";

    SetSkateParkPhase(SkateParkTutorialPhase::MoveRightStep11);
    // Making a list while the tutorial is unfinished puts the index back to -1, which excludes no
    // module from the next pick. The line below sees the same value through the older list.
    EXPECT_EQ(LiveList(3)->lastObstacleIndex(), -1);
    EXPECT_EQ(first->lastObstacleIndex(), -1) << "one pick for the whole world";
}

TEST_F(BonusSpawnerTest, TheSectionRunsTheTutorialListUntilTheTutorialIsDone) {
    struct Case {
        SkateParkTutorialPhase saved;
        const char* list;
    };
    const Case cases[] = {{SkateParkTutorialPhase::Step0, "TutorialList"},
                          {SkateParkTutorialPhase::MoveRightStep11, "TutorialList"},
                          {SkateParkTutorialPhase::Completed, "ParkList"}};
    for (const Case& c : cases) {
        SetSkateParkPhase(c.saved);
        const BonusSpawner& spawner = MakeSpawner();
        ASSERT_NE(spawner.spawnList(), nullptr);
        // rfind with position 0 tests for a prefix, so the copy's name may carry a suffix after
        // the template's name.
        EXPECT_EQ(spawner.spawnList()->gameObject().name().rfind(c.list, 0), 0u) << static_cast<int>(c.saved);
        // The live list hangs under its spawner in the hierarchy.
        EXPECT_EQ(spawner.spawnList()->transform().parent(), &spawner.transform());
    }
}

TEST_F(BonusSpawnerTest, FromEnterBonusItRepeatsTheFirstStreetOnePerFrameWhenDue) {
    // The run's path already reaches 120 ahead: the section's first street comes at once anyway.
    for (int i = 0; i < 3; ++i) path->AddToPath(world.Instantiate(other->gameObject())->GetComponent<StreetController>());
    BonusSpawner& spawner = MakeSpawner();
    Frame();
    EXPECT_EQ(StreetIds().size(), 3u) << "nothing before EnterBonus";

    EnterBonus();
    EXPECT_EQ(StreetIds().size(), 3u) << "the first street comes the frame after";
    Frame();
    // Three streets of 40 make 120, already more than the 100 needed, yet Park is appended, taking
    // the path to 200.
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"Other", "Other", "Other", "Park"}));
    EXPECT_EQ(spawner.lastStreet(), path->lastStreet());
    EXPECT_FALSE(spawner.isFirstSpawn());
    EXPECT_EQ(CountsOver(3), (std::vector<int>{4, 4, 4})) << "the path reaches 200, 100 ahead is enough";
    // The end (200) within 100 of the runner: one more street, only the list's first one; the
    // street that ended 65 behind goes.
    runner->SetCurrentDistance(105.0f);
    Frame();
    Frame();
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"Other", "Other", "Park", "Park"}));
    // The streets added by hand carry no module, so the two ids belong to the two Parks.
    ASSERT_EQ(modules().size(), 2u);
    EXPECT_NE(modules()[0], modules()[1]);
}

TEST_F(BonusSpawnerTest, StreetsFarBehindTheRunnerGoWhenAStreetIsAppended) {
    MakeSpawner();
    EnterBonus();
    // One street per frame: the first Park reaches 80, still short of 100, so the next frame
    // appends another and the path ends at 160.
    Frame();
    Frame();
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"Park", "Park"}));
    // 160 - 115 leaves 45 ahead, so a third Park is due. The ids look unchanged because one Park
    // goes as another comes.
    runner->SetCurrentDistance(115.0f);
    Frame();
    EXPECT_EQ(StreetIds(), (std::vector<std::string>{"Park", "Park"})) << "the first ends 35 behind: gone";
    // The length is the far end of the path, three times 80; dropping a street at the back does
    // not shorten it.
    EXPECT_FLOAT_EQ(path->maxLength(), 240.0f);
}

TEST_F(BonusSpawnerTest, ARevivePutsAwayTheNearObstaclesAtTheEndOfTheFrame) {
    BonusSpawner& spawner = MakeSpawner();
    const auto obstacle = [this](const char* name, float z, bool indestructible) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition({0, 0, z});
        test::SetField(*object->AddComponent<ObstacleController>(), "m_indestructible", indestructible);
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        // A Ref turns false once its object is destroyed, so it can be tested afterwards where a
        // raw pointer would dangle.
        return engine::Ref<engine::GameObject>(object);
    };
    const engine::Ref<engine::GameObject> near = obstacle("near", 40.0f, false);
    // Nearer than the obstacle that is cleared, so only its indestructible flag can keep it.
    const engine::Ref<engine::GameObject> wall = obstacle("wall", 10.0f, true);
    const engine::Ref<engine::GameObject> far = obstacle("far", 70.0f, false);
    Frame();
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
    EXPECT_TRUE(near) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(near);
    EXPECT_TRUE(wall);
    // Cleared at 40 and kept at 70: the reach of the clearing lies between the two.
    EXPECT_TRUE(far);

    spawner.Stop();
    EnterBonus();
    Frame();
    // The first street comes a frame after the event, so one frame might be too early to show that
    // none is coming.
    Frame();
    EXPECT_TRUE(StreetIds().empty()) << "a stopped spawner hears no EnterBonus";
}

}  // namespace
