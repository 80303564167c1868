/*
 * Tests how an obstacle stores its placement relative to a street and turns it back into a
 * transform. The module position holds sideways and height offsets with the distance along the
 * street as z, and the stored time is that distance as a fraction of the street's length. Reset
 * records these values from the scene, AdjustToModulePos applies them, and AdjustToT rebuilds them
 * at the stored time. The file also covers respawn points, and the module record that finds the
 * runner, collects spawnables and removes its module.
 */
#include "track/obstacles/obstacle_controller.h"

#include "engine/math/quaternion.h"
#include "run/runner/zorvik_character.h"
#include "support/log_capture.h"
#include "track/obstacles/obstacle_module_controller.h"
#include "track/spawners/spawnable.h"
#include "track/registry_fixture.h"
#include "track/track_fixture.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    // Compares each component by itself, so a failure names the axis by index. The tolerance
    // allows for rounding in curve and rotation arithmetic.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " [" << i << "]";
}

class Obstacles : public test::TrackTest {
protected:
    ObstacleController* Obstacle(const Vector3& position) {
        engine::GameObject* object = world.CreateGameObject("obstacle");
        object->transform().SetPosition(position);
        return object->AddComponent<ObstacleController>();
    }
};

TEST_F(Obstacles, FreshObstacleHasTheDefaults) {
    const ObstacleController* obstacle = Obstacle({0, 0, 0});
    EXPECT_TRUE(obstacle->adjustPosition());
    EXPECT_TRUE(obstacle->adjustRotation());
    EXPECT_FALSE(obstacle->ignoreFlip());
    EXPECT_FALSE(obstacle->flipScale());
    EXPECT_FALSE(obstacle->indestructible());
    EXPECT_FALSE(obstacle->killOnWalkOver());
    EXPECT_FLOAT_EQ(obstacle->time(), 0.0f);
}

TEST_F(Obstacles, RespawnPositionIsTheClosestPointOfTheRespawnLineOrTheArgument) {
    ObstacleController* obstacle = Obstacle({0, 0, 0});
    const Vector3 runner{2, 1, 13};
    EXPECT_EQ(obstacle->GetRespawnPosition(runner), runner) << "no line";

    engine::GameObject* lineObject = world.CreateGameObject("line");
    auto* line = lineObject->AddComponent<engine::BezierSplineComponent>();
    // Four points form one cubic segment. They are evenly spaced on a line, so the curve is
    // straight with z = 10 + 6t, and a runner at z 13 has its closest point at t = 0.5.
    line->SetSpline(*engine::BezierSpline::Create({{-3, 0, 10}, {-3, 0, 12}, {-3, 0, 14}, {-3, 0, 16}}));
    test::SetField(*obstacle, "m_respawnPath", engine::Ref<engine::BezierSplineComponent>(line));
    ExpectNear(obstacle->GetRespawnPosition(runner), {-3, 0, 13}, "beside the runner");
    // The origin lies before the line's first point at z 10, so the closest point is that end and
    // not an extension of the line.
    ExpectNear(obstacle->GetRespawnPosition({0, 0, 0}), {-3, 0, 10}, "clamped to the line's start");
}

TEST_F(Obstacles, WithoutAStreetModuleValuesAreLocalValues) {
    ObstacleController* obstacle = Obstacle({9, 9, 9});
    obstacle->SetModulePosition({1, 2, 3});
    obstacle->SetModuleRotation({0, 90, 0});
    // With a null street the module values are written as local position and rotation, replacing
    // the (9, 9, 9) the object was created with.
    obstacle->AdjustToModulePos(nullptr);
    ExpectNear(obstacle->transform().localPosition(), {1, 2, 3}, "position");
    ExpectNear(obstacle->transform().localEulerAngles(), {0, 90, 0}, "rotation");

    // With both adjust flags off the call must leave the transform alone. The new module values
    // differ from the applied ones, so an unwanted write would show.
    test::SetField(*obstacle, "m_adjustPosition", false);
    obstacle->SetAdjustRotation(false, nullptr);
    EXPECT_FALSE(obstacle->adjustRotation());
    obstacle->SetModulePosition({5, 5, 5});
    obstacle->SetModuleRotation({0, 0, 0});
    obstacle->AdjustToModulePos(nullptr);
    ExpectNear(obstacle->transform().localPosition(), {1, 2, 3}, "kept");
    ExpectNear(obstacle->transform().localEulerAngles(), {0, 90, 0}, "kept");
}

TEST_F(Obstacles, AuthoringRecordsThePlacementOnTheStreetUnderTheObstacle) {
    StreetController* street = Street(50);
    world.Step();  // the floor joins the physics world
    ObstacleController* obstacle = Obstacle({2, 1, 10});
    obstacle->transform().SetEulerAngles({0, 45, 0});
    obstacle->Reset();
    ExpectNear(obstacle->modulePosition(), {2, 1, 10}, "module position");
    // The obstacle stands 10 units along a street of length 50, which gives time 10 / 50 = 0.2.
    EXPECT_NEAR(obstacle->time(), 0.2f, 1e-3f);
    ExpectNear(obstacle->moduleRotation(), {0, 45, 0}, "module rotation");
    EXPECT_TRUE(obstacle->adjustRotation());

    // The object is moved away first, so that the next call has to restore the position from the
    // recorded values.
    obstacle->transform().SetPosition({0, 0, 0});
    obstacle->AdjustToModulePos(street);
    ExpectNear(obstacle->transform().position(), {2, 1, 10}, "placed back from the recorded values");
}

TEST_F(Obstacles, AuthoringWithoutAStreetUnderTheObstacleChangesNothing) {
    // This test creates no street, so Reset finds nothing to measure against and must keep the
    // values set by hand.
    ObstacleController* obstacle = Obstacle({500, 0, 500});
    obstacle->SetModulePosition({1, 2, 3});
    obstacle->Reset();
    ExpectNear(obstacle->modulePosition(), {1, 2, 3}, "kept");
}

TEST_F(Obstacles, AdjustToTRederivesTheModulePositionAtTheStoredTime) {
    StreetController* street = Street(50);
    ObstacleController* obstacle = Obstacle({0, 0, 0});
    obstacle->SetModulePosition({0, 0, 20});
    // This call has to come before AdjustToT, which works from the stored time. A fresh obstacle
    // has time 0, so skipping it would measure from the start of the street.
    obstacle->AdjustToModulePos(street);  // time 0.4
    obstacle->transform().SetPosition({-2, 1, 21});
    obstacle->AdjustToT(*street);
    // At time 0.4 the curve point is (0, 0, 20), and the object at (-2, 1, 21) is offset from it
    // by (-2, 1, 1). The module position keeps the first two offsets but takes z as 0.4 * 50 = 20,
    // while the transform keeps all three.
    ExpectNear(obstacle->modulePosition(), {-2, 1, 20}, "offsets at time 0.4, z from the time");
    ExpectNear(obstacle->transform().position(), {-2, 1, 21}, "the curve point plus the three offsets");
}

TEST_F(Obstacles, ModuleControllerRecordsTheRunnerWhenItStartsAndDespawnsItsModule) {
    engine::RegisterComponent<ZorvikCharacter>();
    test::LogCapture quiet;
    engine::GameObject* runner = world.CreateGameObject("runner");
    runner->AddComponent<ZorvikCharacter>();
    auto* record = world.CreateGameObject("module")->AddComponent<ObstacleModuleController>();
    engine::GameObject* const pickup = world.CreateGameObject("pickup");
    // The pickup is attached and deactivated before the first step, because the record collects
    // its spawnables when it starts.
    pickup->transform().SetParent(&record->transform(), false);
    auto* const hidden = pickup->AddComponent<Spawnable>();
    pickup->SetActive(false);
    EXPECT_EQ(record->checkObject(), nullptr);
    world.Step();
    EXPECT_EQ(record->checkObject(), runner);
    ASSERT_EQ(record->spawnables().size(), 1u) << "inactive ones too";
    EXPECT_EQ(record->spawnables().front().Get(), hidden);

    // The Ref tests false once its object is destroyed, which a raw pointer could not show. The
    // record belongs to the same object, so it must not be used after the step that follows
    // Despawn.
    const engine::Ref<engine::GameObject> module = &record->gameObject();
    record->Despawn();
    world.Step();
    EXPECT_FALSE(module);
}

}  // namespace
