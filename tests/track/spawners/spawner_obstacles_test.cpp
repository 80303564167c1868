/*
 * Checks two answers the endless spawner gives about the space around the runner: which obstacles
 * DeleteObstacles clears, and the distance at which a jetpack flight would end. The shared fixture
 * builds a one-street registry and an initialised spawner, and no test here starts the game, so
 * the outcome depends on the objects and runner values a test sets itself. Obstacles are a
 * controller object with boxes as children, so collider and controller sit on different objects.
 * The flight tests pick heights, speeds and time steps whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/log_capture.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/spawner_fixture.h"

namespace {

using test::SpawnerTest;

// A speed link that grows with the runner's distance, so each step of a simulated flight
// reads a new speed.
class DistanceSpeed : public engine::Component {
    ENGINE_COMPONENT(DistanceSpeed)
public:
    ZorvikCharacter* runner = nullptr;
    // Overwrites the speed passed in instead of scaling it, so distance 2.5 gives 12.5 whatever
    // the speed was. It reads the runner unchecked, so the pointer has to be set first.
    void Rewrite(float& speed) const { speed = 10.0f + runner->currentDistance(); }
};

class SpawnerObstacles : public SpawnerTest {
protected:
    SpawnerObstacles() {
        engine::RegisterComponent<DistanceSpeed>();
        Registry({Road("Road60", 60.0f)});
        spawner = &TutorialEndless({city});
    }

    engine::GameObject* Box(const std::string& name, const engine::Vector3& position, engine::Transform* parent = nullptr) {
        engine::GameObject* object = world.CreateGameObject(name);
        // Attached before it is placed, so the position set next is relative to the parent.
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetLocalPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        return object;
    }
    engine::GameObject* Obstacle(const std::string& name, const engine::Vector3& position, bool indestructible = false) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        test::SetField(*object->AddComponent<ObstacleController>(), "m_indestructible", indestructible);
        return object;
    }

    EndlessSpawner* spawner = nullptr;
};

TEST_F(SpawnerObstacles, DeleteObstaclesDestroysEachDestructibleObstacleInReachOnceAndAtOnce) {
    engine::GameObject* twoColliders = Obstacle("twoColliders", {0, 0, 5});
    Box("left", {-1, 0, 0}, &twoColliders->transform());
    Box("right", {1, 0, 0}, &twoColliders->transform());
    // The outer obstacle's collider comes last, so the walk meets it before the inner one.
    engine::GameObject* outer = Obstacle("outer", {0, 0, -10});
    // Keeps its local zero when attached below, so it ends up at z = -10 and its box at -9, both
    // within the radius of 50.
    engine::GameObject* inner = Obstacle("inner", {0, 0, 0});
    inner->transform().SetParent(&outer->transform(), false);
    Box("innerBox", {0, 0, 1}, &inner->transform());
    Box("outerBox", {0, 0, 0}, &outer->transform());
    engine::GameObject* indestructible = Obstacle("indestructible", {0, 0, 20}, true);
    Box("wall", {0, 0, 0}, &indestructible->transform());
    engine::GameObject* far = Obstacle("far", {0, 0, 80});
    Box("farBox", {0, 0, 0}, &far->transform());
    engine::GameObject* scenery = Box("scenery", {3, 0, 3});

    // Destroyed objects leave raw pointers dangling; a Ref can still be asked whether its object
    // is gone.
    const engine::Ref<engine::GameObject> refs[] = {twoColliders, outer, inner, indestructible, far, scenery};
    spawner->DeleteObstacles(50.0f);
    // Gone before the frame ends.
    EXPECT_TRUE(refs[0].IsDestroyed());
    EXPECT_TRUE(refs[1].IsDestroyed());
    EXPECT_TRUE(refs[2].IsDestroyed());
    EXPECT_FALSE(refs[3].IsDestroyed());
    EXPECT_FALSE(refs[4].IsDestroyed());
    EXPECT_FALSE(refs[5].IsDestroyed());
    EXPECT_NE(runner, nullptr);
    world.Step();
    EXPECT_FALSE(refs[3].IsDestroyed());
}

TEST_F(SpawnerObstacles, TheClearingIsCentredOnTheRunner) {
    engine::GameObject* ahead = Obstacle("ahead", {0, 0, 100});
    Box("box", {0, 0, 0}, &ahead->transform());
    const engine::Ref<engine::GameObject> ref = ahead;
    spawner->DeleteObstacles(50.0f);
    EXPECT_FALSE(ref.IsDestroyed());
    runner->transform().SetPosition({0, 0, 90});
    spawner->DeleteObstacles(50.0f);
    EXPECT_TRUE(ref.IsDestroyed());
}

TEST_F(SpawnerObstacles, TheJetpackEndIsTheFlightAtTheChangingSpeedPlusAQuarterOfTheFall) {
    GiveJetpack(1.0f);
    world.time().fixedDeltaTime = 0.25;
    auto* speed = runner->gameObject().AddComponent<DistanceSpeed>();
    speed->runner = runner;
    runner->AddSpeedGetter(SpeedMultiplierEntry::Bind<&DistanceSpeed::Rewrite>(speed));
    runner->transform().SetPosition({0, 8, 0});
    runner->SetCurrentDistance(0.0f);

    // Four steps of 0.25 s: 0 -> 2.5 -> 5.625 -> 9.53125 -> 14.4140625.
    const float flight = 14.4140625f;
    const float speedAtEnd = 10.0f + flight;
    const float gravity = std::abs(runner->defaultGravityScale() * world.physics().gravity().y);
    // A fall from height h takes sqrt(h / (0.5 * g)) seconds; a quarter of the way covered in that
    // time at the end speed is added to the flight.
    const float expected = flight + speedAtEnd * 0.25f * std::sqrt(8.0f / (0.5f * gravity));
    // The speed depends on currentDistance, so the simulated steps have to move it along; the
    // check after this one makes sure it is put back.
    EXPECT_FLOAT_EQ(spawner->GetJetpackEndDistance(), expected);
    EXPECT_EQ(runner->currentDistance(), 0.0f) << "the runner's distance is restored";
}

TEST_F(SpawnerObstacles, WithoutAFlightTimeOrGravityTheirPartsAddNothing) {
    runner->SetCurrentSpeed(20.0f);
    runner->SetCurrentDistance(30.0f);
    // At height 0 there is no fall, and without a JetpackHandler no flight, which leaves the
    // current 30.
    runner->transform().SetPosition({0, 0, 0});
    test::LogCapture log;
    EXPECT_FLOAT_EQ(spawner->GetJetpackEndDistance(), 30.0f);
    EXPECT_TRUE(log.Contains("no jetpack flight time"));

    GiveJetpack(0.5f);
    world.time().fixedDeltaTime = 0.25;
    // With zero gravity the fall time would be a division by zero. The fall is left out, and 30 +
    // 20 * 0.5 = 40 remains.
    world.physics().SetGravity({0, 0, 0});
    runner->transform().SetPosition({0, 8, 0});
    log.Clear();
    EXPECT_FLOAT_EQ(spawner->GetJetpackEndDistance(), 30.0f + 20.0f * 0.5f);
    EXPECT_TRUE(log.Contains("no gravity"));
    EXPECT_EQ(runner->currentDistance(), 30.0f);
}

}  // namespace
