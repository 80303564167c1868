/*
 * Checks an object dropper that rides on a truck and leaves obstacles behind as the truck travels
 * its chain. The truck's travelled distance drives everything: each setting names a distance, and
 * a drop comes once the truck has passed it by the pivot's offset. The tests find the drops as
 * children of the truck and count them a second time through the log. The templates have to be set
 * before the motor starts.
 */
#include "track/obstacles/tovo_spawn_obstacle_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody.h"
#include "support/log_capture.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/registry_fixture.h"

namespace {

using Setting = TovoSpawnObstaclePath::ObstacleSetting;

// A truck driving a straight chain of 40 units from z 50 once the runner is within 60 units,
// with a dropper on it whose spawner pivot sits 2 units behind it.
class ObstacleDropper : public test::MovingObstacleTest {
protected:
    ObstacleDropper() {
        truck = world.CreateGameObject("Truck");
        truck->transform().SetPosition({0, 0, 50});
        auto* body = truck->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        vehicle = truck->AddComponent<TovoControllerPath>();
        vehicle->SetPoints({Point("Start", {0, 0, 50}), Point("End", {0, 0, 90})});
        vehicle->SetPointDistances({0.0f, 40.0f});
        // Larger than the 50 units between the truck and a runner at distance 0, so no approach
        // has to be waited for.
        test::SetField(*vehicle, "m_minDistanceToMove", 60.0f);
        test::SetField(*vehicle, "m_tovoRb", engine::Ref<engine::Rigidbody>(body));
        test::SetField(*vehicle, "m_pathDistance", 40.0f);
        engine::GameObject* pivot = world.CreateGameObject("Pivot");
        pivot->transform().SetParent(&truck->transform(), false);
        pivot->transform().SetLocalPosition({0, 0, -2});
        dropper = truck->AddComponent<TovoSpawnObstaclePath>();
        test::SetField(*dropper, "m_tovoController", engine::Ref<TovoControllerPath>(vehicle));
        test::SetField(*dropper, "m_spawnerPivot", engine::Ref<engine::GameObject>(pivot));
        // With the pivot 2 units back, the drops are due past 5 + 2 = 7 and 15 + 2 = 17 units,
        // both well before the chain ends at 40.
        test::SetField(*dropper, "m_obstaclesPoints", std::vector<Setting>{{{}, 5.0f}, {{}, 15.0f}});
    }
    void Templates(std::vector<engine::Ref<engine::GameObject>> templates) {
        test::SetField(*dropper, "m_obstaclePrefabs", std::move(templates));
    }
    // The obstacles dropped under the truck so far.
    std::vector<engine::GameObject*> Dropped() const {
        std::vector<engine::GameObject*> dropped;
        for (const engine::Transform* child : truck->transform().children()) {
            // The pivot is the one child the fixture itself gives the truck, so what remains was
            // dropped.
            if (child->gameObject().name() != "Pivot") dropped.push_back(&child->gameObject());
        }
        return dropped;
    }
    int InstantiateLines(const test::LogCapture& log) const {
        int count = 0;
        // Compares the whole text, so a longer message that merely contains the word is not
        // counted.
        for (const auto& line : log.lines()) count += line.text == "InstantiateObstacleRandom" ? 1 : 0;
        return count;
    }

    engine::GameObject* truck = nullptr;
    TovoControllerPath* vehicle = nullptr;
    TovoSpawnObstaclePath* dropper = nullptr;
};

TEST_F(ObstacleDropper, DropsOneObstaclePerSettingOnceTheTruckHasTravelledPastIt) {
    Templates({world.CreateTemplateObject("Cone")});
    test::LogCapture log;
    motor->StartMovement();
    float droppedAt = -1.0f;
    for (int step = 0; step < 400 && Dropped().empty(); ++step) {
        Steps(1);
        // Read after each single step, so when the loop ends it holds the distance of the step
        // that made the drop. At 0.4 units a step that is soon after 7, and the window of one unit
        // leaves room for a step more.
        droppedAt = vehicle->travelDistance();
    }
    ASSERT_EQ(Dropped().size(), 1u);
    EXPECT_GT(droppedAt, 5.0f + 2.0f) << "past the setting's distance plus the pivot's offset";
    EXPECT_LT(droppedAt, 5.0f + 2.0f + 1.0f);
    const engine::GameObject* cone = Dropped().front();
    EXPECT_EQ(cone->name(), "Cone(Clone)");
    EXPECT_EQ(InstantiateLines(log), 1);
    for (int step = 0; step < 400 && !vehicle->isStop(); ++step) Steps(1);
    EXPECT_EQ(Dropped().size(), 2u) << "one per setting";
    EXPECT_EQ(InstantiateLines(log), 2);
    // Indices start at 0, so 1 stands for the second and last setting.
    EXPECT_EQ(dropper->lastObstacleSettingIndex(), 1);
}

TEST_F(ObstacleDropper, TheObstacleAppearsAtThePivotUnturned) {
    // Turned so that an obstacle taking over its parent's rotation would differ from identity in
    // the world rotation checked below.
    truck->transform().SetEulerAngles({0, 30, 0});
    Templates({world.CreateTemplateObject("Cone")});
    motor->StartMovement();
    for (int step = 0; step < 400 && Dropped().empty(); ++step) Steps(1);
    ASSERT_EQ(Dropped().size(), 1u);
    const engine::GameObject* cone = Dropped().front();
    EXPECT_LT(engine::Quat::Angle(cone->transform().rotation(), engine::Quat::identity), 1e-3f);
    const engine::Vector3 pivot = truck->transform().Find("Pivot")->position();
    EXPECT_LT(engine::Distance(cone->transform().position(), pivot), 1e-3f);
}

TEST_F(ObstacleDropper, WithoutTemplatesItDropsNothing) {
    test::LogCapture log;
    Templates({});
    motor->StartMovement();
    // Runs until the truck stops, so both drop distances are passed and each had its chance to
    // drop something.
    for (int step = 0; step < 400 && !vehicle->isStop(); ++step) Steps(1);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_EQ(InstantiateLines(log), 0);
    EXPECT_TRUE(log.Contains("TovoSpawnObstaclePath 'Truck': no obstacle templates"));
}

}  // namespace
