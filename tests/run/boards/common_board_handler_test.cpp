/*
 * Follows the common board from the double tap that spends it to the end of its period, whether by
 * time, a front hit or a deadly floor. Input and contacts are broadcast through Messenger, and
 * results are read from the stock, the worn board, the recorded events and timers, and the calls
 * on the rig. Recorders are often cleared after the setup, so that the expectations see only what
 * the tested step caused. An engine::Ref taken beforehand tells whether an object still exists,
 * since it reads as false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include "boards_fixture.h"
#include "character/effects/smoke_curtain.h"
#include "run/pickups/chest_bone.h"

namespace {

using Type = CollectableType;
using Timers = std::vector<std::pair<Type, float>>;
using Names = std::vector<std::string>;

class CommonBoardTest : public test::BoardsTest {};

TEST_F(CommonBoardTest, ADoubleTapSpendsABoardAndPutsTheSelectedBoardUnderTheRunner) {
    inventory->SetSelectedBoard(BoardType::Hover);
    DoubleTap();
    // The fixture stocks three boards, so one tap leaves two.
    EXPECT_EQ(boards()->stock(), 2.0f);
    EXPECT_EQ(events.heard(), (Names{"BoardEquipped"}));
    ASSERT_NE(worn(), nullptr);
    EXPECT_EQ(worn()->boardType(), BoardType::Hover);
    // The board hangs under the chest bone, while its attachment is tied to the runner's armature.
    EXPECT_EQ(worn()->transform().parent(), &ChestBone(*runner));
    ASSERT_NE(worn()->characterAttachment(), nullptr);
    EXPECT_EQ(worn()->characterAttachment()->armature(), runner->armature());
    EXPECT_TRUE(common->isBoardEquipped());
    EXPECT_TRUE(common->isActive());
    EXPECT_EQ(common->time(), kBoardTime);
    EXPECT_TRUE(runner->isBoardEquipped());
    EXPECT_EQ(recorder.timers(), (Timers{{Type::Board, kBoardTime}}));
}

TEST_F(CommonBoardTest, ADoubleTapThatCannotWearABoardSpendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        float stockAfter;
    };
    const Case cases[] = {
        {"no consumable left", [this] { boards()->SetStock(0.0f); }, 0.0f},
        {"dead runner", [this] { runner->SetIsDead(true); }, 3.0f},
        {"super board worn", [this] { PickUpSuperBoard(); }, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Taken after the case is arranged: with a super board worn this is that board, so the
        // later comparison shows that the tap did not replace it.
        const Board* before = worn();
        // Arranging a case can itself send events and timers, as picking up the super board does,
        // so the recorders are emptied just before the tap.
        events.Clear();
        recorder.Clear();
        DoubleTap();
        EXPECT_EQ(boards()->stock(), c.stockAfter);
        EXPECT_TRUE(events.heard().empty());
        EXPECT_TRUE(recorder.timers().empty());
        EXPECT_EQ(worn(), before);
        EXPECT_FALSE(common->isActive());
        // Back to a fresh run for the next case.
        super->UnequipBoard();
        runner->SetIsDead(false);
        boards()->SetStock(3.0f);
        Steps(1);
    }
}

TEST_F(CommonBoardTest, ADoubleTapWithoutABoardProductDoesNothing) {
    engine::GameObject* inventoryObject = &inventory->gameObject();
    // Removes the product's owner before the tap. From here on the fixture's inventory pointer,
    // and boards() which reads through it, must not be used.
    world.DestroyImmediate(inventoryObject);
    DoubleTap();
    EXPECT_TRUE(events.heard().empty());
    EXPECT_EQ(worn(), nullptr);
}

TEST_F(CommonBoardTest, ThePeriodEndsAfterTheBoardTimeWithBoardOverBeforeTheTimerIsCleared) {
    DoubleTap();
    const engine::Ref<Board> board = worn();
    recorder.Clear();
    // Both listeners write to this one list, because the fixture's separate recorders for events
    // and timers cannot show which came first.
    std::vector<std::string> order;
    const auto over = Callback<>::Bind(&order, [&] { order.push_back("BoardOver"); });
    const auto timer = Callback<CollectableType, float>::Bind(&order, [&](CollectableType, float) { order.push_back("TimerSet"); });
    Messenger::AddListener(TovoEvent::PowerUpEvents::BoardOver, over);
    Messenger::AddListener(TovoEvent::CollectableEvents::CollectableTimerSet, timer);
    const int frames = StepsUntil([&] { return !common->isActive(); });
    // The callbacks capture locals by reference, so they are removed before the test returns.
    Messenger::RemoveListener(TovoEvent::PowerUpEvents::BoardOver, over);
    Messenger::RemoveListener(TovoEvent::CollectableEvents::CollectableTimerSet, timer);
    EXPECT_NEAR(frames * kStep, kBoardTime, 2.5f * kStep);
    EXPECT_EQ(order, (Names{"BoardOver", "TimerSet"}));
    EXPECT_EQ(recorder.timers(), (Timers{{Type::Board, 0.0f}}));
    EXPECT_EQ(worn(), nullptr);
    EXPECT_FALSE(runner->isBoardEquipped());
    // The handler lets go of the board at once, but the object itself is only gone after another
    // step.
    Steps(1);
    EXPECT_FALSE(board);
}

TEST_F(CommonBoardTest, AFrontHitClearsTheDestructibleObstaclesAroundAndCostsTheBoard) {
    DoubleTap();
    const float z = Position().z;
    const engine::Ref<ObstacleController> hit = Obstacle("hit", {0, 0, z + 2});
    const engine::Ref<ObstacleController> left = Obstacle("left", {-3, 0, z + 5});
    const engine::Ref<ObstacleController> right = Obstacle("right", {3, 0, z + 4});
    // Three across and four behind makes five units from the runner's lane centre at this depth,
    // well inside the radius of 10, so only the indestructible flag saves the wall. The scenery is
    // also in range and is spared by its layer.
    const engine::Ref<ObstacleController> wall = Obstacle("wall", {3, 0, z - 4}, true);
    const engine::Ref<ObstacleController> far = Obstacle("far", {0, 0, z + 30});
    const engine::Ref<ObstacleController> scenery = Obstacle("scenery", {0, 0, z + 6}, false, "Floor");
    events.Clear();
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, HitOn(*hit));
    EXPECT_EQ(events.heard(), (Names{"BoardOver"}));
    EXPECT_EQ(boardCollisions, 1);
    EXPECT_EQ(worn(), nullptr);
    Steps(1);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    EXPECT_TRUE(wall) << "indestructible";
    EXPECT_TRUE(far) << "outside the radius";
    EXPECT_TRUE(scenery) << "not on the obstacle or default layer";
    EXPECT_FALSE(runner->isDead());
    EXPECT_NE(world.FindObjectOfType<SmokeCurtain>(), nullptr);

    events.Clear();
    // The far obstacle survived the clearing, so it can still supply a contact; the first one is
    // already destroyed.
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, HitOn(*far));
    EXPECT_TRUE(events.heard().empty()) << "without a board the handler no longer hears hits";
    EXPECT_EQ(boardCollisions, 1);
}

TEST_F(CommonBoardTest, AFrontHitOnAnIndestructibleObstaclePutsTheRunnerOnItsRespawnLine) {
    DoubleTap();
    const engine::Ref<ObstacleController> wall = Obstacle("wall", {0, 0, Position().z + 2}, true);
    RespawnLine(*wall, {-3, 0, Position().z - 10}, {-3, 0, Position().z + 40});
    // Computed before the hit, since the answer depends on the position passed in and the hit
    // moves the runner.
    const engine::Vector3 spot = wall->GetRespawnPosition(Position());
    ASSERT_NEAR(spot.x, -3.0f, 0.01f);
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, HitOn(*wall));
    // Exact equality holds because no frame has run since the hit. The distance along the path
    // must be reset together with the position, or the two would disagree.
    EXPECT_EQ(Position(), spot);
    EXPECT_FLOAT_EQ(runner->currentDistance(), path->GetDistance(spot));
    EXPECT_EQ(boardCollisions, 1);
    EXPECT_EQ(worn(), nullptr);
    Steps(1);
    EXPECT_TRUE(wall);
}

TEST_F(CommonBoardTest, AFrontHitWithoutAnObstacleIsIgnored) {
    DoubleTap();
    // The post has a collider but no ObstacleController on it, so the hit leads to no obstacle
    // record.
    engine::GameObject* post = Box("post", {0, 1, Position().z + 2}, {1, 2, 1});
    engine::Collision hit;
    hit.collider = post->GetComponent<engine::Collider>();
    events.Clear();
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, hit);
    EXPECT_TRUE(events.heard().empty());
    EXPECT_EQ(boardCollisions, 0);
    EXPECT_NE(worn(), nullptr);
}

TEST_F(CommonBoardTest, SideScrapesBounceTheRunnerBackAndKeepTheBoard) {
    DoubleTap();
    const ObstacleController* rail = Obstacle("rail", {3, 0, Position().z + 1});
    rig->ClearCalls();
    events.Clear();
    // Two scrapes a frame apart must give two crashes: the first one uses up neither the board nor
    // the handler's subscription to hits.
    for (int i = 0; i < 2; ++i) {
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, HitOn(*rail));
        Steps(1);
    }
    EXPECT_EQ(rig->CountOf("Crash"), 2);
    EXPECT_TRUE(events.heard().empty());
    EXPECT_EQ(boardCollisions, 0);
    EXPECT_NE(worn(), nullptr);
    EXPECT_FALSE(runner->isDead());
}

TEST_F(CommonBoardTest, ADeadlyFloorRepositionsTheRunnerOnceAFrameLaterAndEndsTheBoard) {
    DoubleTap();
    ObstacleController* water = Obstacle("water", {0, 0, Position().z + 1});
    water->SetKillOnWalkOver(true);
    RespawnLine(*water, {3, 0, Position().z - 10}, {3, 0, Position().z + 40});
    // The floor reported is the child body, while the kill flag sits on the root above it.
    engine::GameObject* floor = &water->gameObject().transform().children()[0]->gameObject();
    events.Clear();
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, floor);
    // A second landing in the same frame, before the delayed repositioning has run, must not queue
    // another one; a single BoardOver proves it.
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, floor);
    EXPECT_NE(worn(), nullptr) << "not before the next frame";
    Steps(1);
    EXPECT_EQ(events.heard(), (Names{"BoardOver"})) << "one repositioning at a time";
    EXPECT_EQ(worn(), nullptr);
    // Looser than the check after a front hit, because the repositioning happens inside a step in
    // which the runner may also move. The respawn line lies at x 3.
    EXPECT_NEAR(Position().x, 3.0f, 0.3f);
    EXPECT_NEAR(runner->currentDistance(), path->GetDistance(Position()), 0.3f);
}

TEST_F(CommonBoardTest, AnEndedPeriodGivesTheHitsBackEvenWhenNoBoardCouldBeWorn) {
    registry = world.CreateGameObject("EmptyRegistry")->AddComponent<PrefabManager>();
    // Initializing again swaps in a registry without board templates, so the tap starts the period
    // but finds no board to put on.
    common->Initialize(kBoardTime, kRadius, registry);
    DoubleTap();
    EXPECT_EQ(worn(), nullptr);
    EXPECT_TRUE(common->isActive());
    StepsUntil([&] { return !common->isActive(); });
    EXPECT_EQ(events.heard(), (Names{"BoardEquipped", "BoardOver"}));
    EXPECT_FALSE(runner->isBoardEquipped());
    const ObstacleController* rail = Obstacle("rail", {3, 0, Position().z + 1});
    rig->ClearCalls();
    // The subscription to hits ends with the period, not with the removal of a board, so it must
    // be gone here although no board was ever worn.
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, HitOn(*rail));
    EXPECT_EQ(rig->CountOf("Crash"), 0) << "the handler no longer hears hits";
}

TEST_F(CommonBoardTest, TheBoardGoesOnAndOffTheRigAsAnAttachmentTheOthersHearOf) {
    WatchRig();
    DoubleTap();
    ASSERT_NE(worn(), nullptr);
    // The name is copied while the board is worn, because worn() is null after the unequip and the
    // second expectation still needs it.
    const std::string name = worn()->gameObject().name();
    const engine::Ref<Board> board = worn();
    EXPECT_EQ(journal, (Names{"Watcher OtherAttached " + name}));
    common->UnequipBoard();
    EXPECT_EQ(journal, (Names{"Watcher OtherAttached " + name, "Watcher OtherDettached " + name}));
    Steps(1);
    EXPECT_FALSE(board);
}

TEST_F(CommonBoardTest, ABoardThatCannotBeWornGoesWhileThePeriodAndTheSubscriptionsStay) {
    const struct {
        const char* name;
        bool attachment;
    } cases[] = {{"board without an attachment", false}, {"runner without a rig", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* source = world.CreateGameObject("OddBoard");
        source->AddComponent<Board>();
        if (c.attachment) {
            source->AddComponent<ZK::Attachment::CharacterAttachment>();
            // Nothing restores the rig afterwards, so this case has to stay last in the list.
            world.DestroyImmediate(runner->armature());
        }
        events.Clear();
        // The bare period start: the handler's own one would wear the selected board first.
        common->ZK::BoardHandler::OnBoardEquipped();
        // The handler wears a copy, so the source stays in the world and the test destroys it at
        // the end of each pass.
        common->EquipBoard(source);
        EXPECT_EQ(worn(), nullptr);
        EXPECT_TRUE(common->isActive());
        Steps(1);
        EXPECT_EQ(world.Find("OddBoard(Clone)"), nullptr) << "the copy went";
        StepsUntil([&] { return !common->isActive(); });
        // BoardOver stands alone because the base period start, called directly above, does not
        // announce BoardEquipped.
        EXPECT_EQ(events.heard(), (Names{"BoardOver"}));
        world.DestroyImmediate(source);
    }
    EXPECT_TRUE(log.Contains("The board 'OddBoard' has no Board with a CharacterAttachment; it is not worn"));
}

TEST_F(CommonBoardTest, ADestroyedBoardReadsAsNone) {
    DoubleTap();
    // Destroys the board without telling the handler, whose period is still running.
    world.DestroyImmediate(&worn()->gameObject());
    EXPECT_EQ(worn(), nullptr);
    EXPECT_FALSE(common->isBoardEquipped());
    // With no board left to take off, the unequip must still announce BoardOver, so that listeners
    // see the period close.
    common->UnequipBoard();
    EXPECT_EQ(events.heard(), (Names{"BoardEquipped", "BoardOver"}));
}

}  // namespace
