/*
 * Tests a snake kept as a line of nodes, each with a cell, a game object and a joined flag. Moving
 * passes the cells down the line while the objects keep their places in it; deleting keeps the
 * front cells and moves the objects up. New nodes start unjoined and stand on no cell until their
 * flag is set. Cells and Names read positions and objects separately, so a test can tell which of
 * the two has shifted.
 */
#include "minigame/board/snake.h"

#include <gtest/gtest.h>

#include <vector>

#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::PositionVector;
using Zorvik::MiniGame::Snake;

class SnakeModel : public test::MiniGameWorld {
protected:
    engine::GameObject* Object(const char* name) { return world.CreateGameObject(name); }

    static std::vector<PositionVector> Cells(const Snake& snake) {
        std::vector<PositionVector> cells;
        for (int i = 0; i < snake.NodeCount(); ++i) cells.push_back(snake.GetNode(i)->position());
        return cells;
    }
    static std::vector<std::string> Names(const Snake& snake) {
        std::vector<std::string> names;
        for (int i = 0; i < snake.NodeCount(); ++i) names.push_back(snake.GetNode(i)->gameObject()->name());
        return names;
    }
    // A joined line of three going down from (5, 5).
    Snake Line() {
        Snake snake(5, 5, Object("a"));
        // Grow returns the new node, still unjoined, so each one is marked as joined here. The
        // body trails towards higher y because Down lowers y: the head goes from (5, 5) to (5, 4),
        // away from the others.
        snake.Grow(Object("b"), {5, 6}).SetInitialized(true);
        snake.Grow(Object("c"), {5, 7}).SetInitialized(true);
        return snake;
    }
};

TEST_F(SnakeModel, MovingHandsEveryNodeTheCellInFrontOfIt) {
    Snake snake = Line();
    snake.Move(Direction::Down);
    EXPECT_EQ(Cells(snake), (std::vector<PositionVector>{{5, 4}, {5, 5}, {5, 6}}));
    snake.Move(Direction::Right);
    EXPECT_EQ(Cells(snake), (std::vector<PositionVector>{{6, 4}, {5, 4}, {5, 5}}));
    // Directions without a grid step leave the head where it is; the others close up on it.
    snake.Move(Direction::TurnLeft);
    // The second node takes the head's unchanged cell, so two nodes share (6, 4).
    EXPECT_EQ(Cells(snake), (std::vector<PositionVector>{{6, 4}, {6, 4}, {5, 4}}));
    EXPECT_EQ(Names(snake), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SnakeModel, AGrownNodeWaitsUnjoinedAtItsCellOrTheOrigin) {
    Snake snake = Line();
    const PositionVector given{9, 9};
    snake.Grow(Object("d"), given);
    snake.Grow(Object("e"));
    EXPECT_EQ(snake.NodeCount(), 5);
    EXPECT_EQ(snake.UninitializedNodeCount(), 2);
    EXPECT_EQ(snake.GetNode(3)->position(), given);
    EXPECT_EQ(snake.GetNode(4)->position(), PositionVector(0, 0));
    EXPECT_FALSE(snake.IsUnder(9, 9)) << "nodes not joined stand on no cell";
    EXPECT_TRUE(snake.IsUnder(5, 7));
    engine::GameObject* const character = Object("f");
    auto* const controller = character->AddComponent<Zorvik::MiniGame::CharacterController>();
    EXPECT_EQ(snake.Grow(character).characterController(), controller) << "the node finds the object's character";
    EXPECT_EQ(snake.GetNode(3)->characterController(), nullptr);
}

TEST_F(SnakeModel, DeletingANodeClosesTheLineUpOverTheKeptCells) {
    Snake snake = Line();
    snake.Grow(Object("d"), {5, 8});
    // b goes, but the cells (5, 5), (5, 6) and (5, 7) stay, with c and d moved one forward. It is
    // the last cell, (5, 8), that falls away.
    snake.DeleteNode(1);
    EXPECT_EQ(Cells(snake), (std::vector<PositionVector>{{5, 5}, {5, 6}, {5, 7}}));
    EXPECT_EQ(Names(snake), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_FALSE(snake.GetNode(2)->initialized()) << "the joined flag travels with its character";
    // Removing the head follows the same rule: c takes over the cell (5, 5) where a stood.
    snake.ShrinkHead();
    EXPECT_EQ(Names(snake), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(snake.GetNode(0)->position(), PositionVector(5, 5));
}

TEST_F(SnakeModel, AnEmptySnakeAnswersWithoutFailing) {
    Snake snake(3, 4, Object("only"));
    // With one node, -3 and 99 both clamp to index 0. An empty snake has no index to clamp to and
    // GetNode gives null, so callers must check for that.
    EXPECT_EQ(snake.GetNode(-3)->position(), PositionVector(3, 4)) << "indexes are clamped";
    EXPECT_EQ(snake.GetNode(99)->position(), PositionVector(3, 4));
    snake.ShrinkHead();
    EXPECT_EQ(snake.NodeCount(), 0);
    EXPECT_EQ(snake.GetNode(0), nullptr);
    EXPECT_EQ(snake.position(), PositionVector(0, 0));
    // With no nodes left, deleting, shrinking and moving do nothing, and the count must stay at 0
    // rather than go negative.
    snake.DeleteNode(0);
    snake.ShrinkHead();
    snake.Move(Direction::Up);
    EXPECT_EQ(snake.NodeCount(), 0);
}

}  // namespace
