/*
 * Drives the super board through broadcast messages, as the game would, and checks the worn board,
 * the events heard and the timers recorded. A pickup message puts the board on, replacing a
 * consumable one or refilling a super board already worn. Hits and deadly floors must then leave
 * it on. Destruction and repositioning show only after the world steps, so the tests step before
 * checking them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "boards_fixture.h"
#include "run/boards/super_board.h"

namespace {

using Type = CollectableType;
using Timers = std::vector<std::pair<Type, float>>;
using Names = std::vector<std::string>;

class SuperBoardTest : public test::BoardsTest {};

TEST_F(SuperBoardTest, ThePickupEquipsTheSuperBoardAndGoes) {
    engine::GameObject* pickup = world.CreateGameObject("SuperBoardPickup");
    // The reference turns false once its object is destroyed, which is how line-by-line checks
    // below see the pickup go after one step.
    const engine::Ref<engine::GameObject> used = pickup;
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::SuperBoard, pickup->AddComponent<Collectable>());
    EXPECT_EQ(events.heard(), (Names{"SuperBoardEquipped"}));
    ASSERT_NE(worn(), nullptr);
    EXPECT_EQ(worn()->boardType(), BoardType::SuperBoard);
    EXPECT_NE(worn()->GetComponent<SuperBoard>(), nullptr);
    EXPECT_EQ(recorder.timers(), (Timers{{Type::SuperBoard, kSuperBoardTime}}));
    EXPECT_EQ(super->powerUpType(), Type::SuperBoard);
    EXPECT_TRUE(super->isActive());
    EXPECT_TRUE(runner->isBoardEquipped());
    EXPECT_EQ(boards()->stock(), 3.0f);
    Steps(1);
    EXPECT_FALSE(used);
}

TEST_F(SuperBoardTest, ItReplacesAWornConsumableBoard) {
    DoubleTap();
    const engine::Ref<Board> consumable = worn();
    events.Clear();
    recorder.Clear();
    PickUpSuperBoard();
    EXPECT_EQ(events.heard(), (Names{"BoardOver", "SuperBoardEquipped"}));
    // The old board's timer is set to zero before the new one starts, matching the order of the
    // two events above.
    EXPECT_EQ(recorder.timers(), (Timers{{Type::Board, 0.0f}, {Type::SuperBoard, kSuperBoardTime}}));
    ASSERT_NE(worn(), nullptr);
    EXPECT_EQ(worn()->boardType(), BoardType::SuperBoard);
    EXPECT_FALSE(common->isActive());
    EXPECT_TRUE(runner->isBoardEquipped());
    Steps(1);
    EXPECT_FALSE(consumable);
}

TEST_F(SuperBoardTest, ASecondPickupKeepsTheBoardAndRefillsItsTime) {
    PickUpSuperBoard();
    Board* board = worn();
    Steps(40);
    EXPECT_LT(super->time(), kSuperBoardTime - 0.5f);
    PickUpSuperBoard();
    EXPECT_EQ(worn(), board);
    EXPECT_EQ(super->time(), kSuperBoardTime);
    const int frames = StepsUntil([&] { return !super->isActive(); });
    // Counted from the second pickup, so time added on top of the remainder would overshoot; 2.5
    // steps allow for rounding to whole frames.
    EXPECT_NEAR(frames * kStep, kSuperBoardTime, 2.5f * kStep);
    EXPECT_EQ(std::count(events.heard().begin(), events.heard().end(), "BoardOver"), 1);
}

TEST_F(SuperBoardTest, ADeadOrMissingRunnerOnlyLosesThePickup) {
    runner->SetIsDead(true);
    PickUpSuperBoard();
    EXPECT_TRUE(events.heard().empty());
    EXPECT_EQ(worn(), nullptr);
}

TEST_F(SuperBoardTest, FrontAndSideHitsClearTheObstaclesAndKeepTheBoard) {
    PickUpSuperBoard();
    for (const auto id : {TovoEvent::CollisionEvents::Front, TovoEvent::CollisionEvents::Side}) {
        const engine::Ref<ObstacleController> hit = Obstacle("hit", {0, 0, Position().z + 2});
        // Stands 3 to the side and is not named in the collision, so its loss shows that a hit
        // also clears the surroundings.
        const engine::Ref<ObstacleController> near = Obstacle("near", {3, 0, Position().z + 3});
        Messenger::Broadcast<engine::Collision>(id, HitOn(*hit));
        Steps(1);
        EXPECT_FALSE(hit);
        EXPECT_FALSE(near);
    }
    EXPECT_EQ(boardCollisions, 2);
    EXPECT_NE(worn(), nullptr);
    EXPECT_EQ(events.heard(), (Names{"SuperBoardEquipped"}));
}

TEST_F(SuperBoardTest, ADeadlyFloorTwiceRepositionsTwiceAndKeepsTheBoard) {
    PickUpSuperBoard();
    ObstacleController* water = Obstacle("water", {0, 0, Position().z + 1});
    water->SetKillOnWalkOver(true);
    const float z = Position().z;
    // The line runs straight ahead at x = 3, so a respawn anywhere along it gives the same x.
    RespawnLine(*water, {3, 0, z - 10}, {3, 0, z + 40});
    engine::GameObject* floor = &water->gameObject().transform().children()[0]->gameObject();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Back to the far side each round, otherwise the second move to x = 3 would not show.
        runner->transform().SetPosition({-3.0f, Position().y, Position().z});
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, floor);
        EXPECT_EQ(Position().x, -3.0f) << "not before the next frame";
        Steps(1);
        EXPECT_NEAR(Position().x, 3.0f, 0.3f);
        // The distance along the path has to move with the body, or the two would disagree after
        // the jump.
        EXPECT_NEAR(runner->currentDistance(), path->GetDistance(Position()), 0.3f);
    }
    EXPECT_NE(worn(), nullptr);
    EXPECT_EQ(events.heard(), (Names{"SuperBoardEquipped"}));
}

}  // namespace
