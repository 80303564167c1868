/*
 * Checks the counters that watch a spawned module's obstacles and count each one after the runner
 * has left it behind. Module places children at distances along the street, Spawned announces them
 * and Pass moves the runner, recording the quantity after each frame. The counter works on one
 * obstacle at a time, nearest first, and needs one frame to take it up before a later one can
 * count it. The well counter follows the same steps with a different choice of children.
 */
#include "run/rules/objectives/pass_obstacle_objetive_counter.h"

#include <vector>

#include "objectives_fixture.h"
#include "run/rules/objectives/pass_well_jungle_objetive_counter.h"
#include "track/obstacles/obstacle_module.h"

namespace {

// A straight street of 300 under the runner.
class PassCounter : public test::ObjectivesTest {
protected:
    PassCounter() {
        path->AddToPath(Street(300));
        world.Step();
    }

    // A module whose children stand at the given distances along the street.
    ObstacleModule* Module(const std::vector<std::pair<std::string, float>>& children, const std::string& holder = "") {
        auto* const module = world.CreateGameObject("Module")->AddComponent<ObstacleModule>();
        // Without a holder the children sit directly under the module; with one they sit a level
        // deeper, where the well counter looks for them.
        engine::GameObject* const parent = holder.empty() ? &module->gameObject() : Child(module->gameObject(), holder);
        for (const auto& [name, distance] : children) Child(*parent, name, {0, 0.5f, distance});
        return module;
    }
    static void Spawned(ObstacleModule* module) {
        Messenger::Broadcast<ObstacleModule*>(TovoEvent::SpawnerEvents::ObstacleSpawned, module);
    }
    // Frames with the runner at each distance; the quantity after each.
    std::vector<float> Pass(ObjectiveCounter& counter, const std::vector<float>& distances) {
        std::vector<float> quantities;
        for (const float distance : distances) {
            RunnerAt(distance);
            quantities.push_back(counter.quantity());
        }
        return quantities;
    }
};

TEST_F(PassCounter, CountsEachObstacleOnceTheRunnerIsFifteenBeyondIt) {
    auto* const counter = Counter<PassObstacleObjetiveCounter>();
    world.Step();
    // The distances are out of order on purpose: the counter has to pick 50, then 120, then 200.
    Spawned(Module({{"Cone", 200}, {"Barrier", 50}, {"Bench", 120}}));
    EXPECT_EQ(counter->watchedCount(), 3u);
    // The nearest is taken up one frame and counted at a later one.
    EXPECT_EQ(Pass(*counter, {65, 65, 66, 66, 134, 136, 136, 215, 215, 215.5f}),
              (std::vector<float>{0, 0, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(counter->watchedCount(), 0u);
}

TEST_F(PassCounter, WatchesOnlyChildrenThatPassTheCheckIgnoringCase) {
    auto* const counter = Counter<PassObstacleObjetiveCounter>();
    counter->SetCheck(ObjectiveCheckProperty::Name, "CONE");
    world.Step();
    Spawned(Module({{"Cone", 30}, {"Barrier", 40}, {"small cone", 50}}));
    EXPECT_EQ(counter->watchedCount(), 2u);
}

TEST_F(PassCounter, DropsDestroyedObstacles) {
    auto* const counter = Counter<PassObstacleObjetiveCounter>();
    world.Step();
    ObstacleModule* const module = Module({{"Near", 20}, {"Far", 60}});
    Spawned(module);
    world.DestroyImmediate(&module->transform().GetChild(0)->gameObject());
    // "Near" is already gone, so it adds nothing and does not hold up the queue. The first frame
    // takes up "Far" and the second counts it, since 100 is beyond 60 + 15.
    EXPECT_EQ(Pass(*counter, {100, 100, 100}), (std::vector<float>{0, 1, 1}));
    EXPECT_EQ(counter->watchedCount(), 0u);
}

TEST_F(PassCounter, AWellCounterWatchesTheStreetsInsideTheModule) {
    auto* const counter = Counter<PassWellJungleObjetiveCounter>();
    world.Step();
    Spawned(Module({{"Well A", 20}, {"Well B", 40}}, "Streets"));
    Spawned(Module({{"Cone", 30}}));
    Spawned(Module({{"Well C", 30}}, "Props"));
    // Only the two children of "Streets" are watched; the module with a direct child and the one
    // with "Props" add none.
    EXPECT_EQ(counter->watchedCount(), 2u);
    // Both wells lie more than 15 behind 60, yet only one is counted in three frames: the third
    // frame takes up the second well.
    EXPECT_EQ(Pass(*counter, {60, 60, 60}), (std::vector<float>{0, 1, 1}));
}

TEST_F(PassCounter, BonusSectionsFreezeItsCounting) {
    auto* const counter = Counter<PassObstacleObjetiveCounter>();
    world.Step();
    Spawned(Module({{"Cone", 10}}));
    Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus);
    EXPECT_EQ(Pass(*counter, {40, 40}), (std::vector<float>{0, 0}));
    Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus);
    // The cone passed during the section is dropped uncounted, so it cannot be counted later once
    // the freeze ends.
    EXPECT_EQ(counter->watchedCount(), 0u) << "left behind inside the section";
}

}  // namespace
