/*
 * Checks what the items on the snake board do, from bombs, lightning and ice to food,
 * collectables, obstacles and the moving ticket, and what a run pays into the inventory. Tests
 * write items straight into the game matrix, or let a real spawner place them on a cell forced by
 * OnlyFree, then advance time and read the board, the counters and the global game state. Steps
 * advances frames, counted here as 60 a second, while StepSnake advances whole moves. Several
 * timing checks stand just before and just after a deadline. Tests that play several runs pass
 * through PreGameOver and MainMenu between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "minigame/support/snake_world.h"
#include "support/game_inventory.h"

namespace {

using Zorvik::MiniGame::BombController;
using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::PositionVector;
using Zorvik::MiniGame::MoveAndGiveCash;

class SnakeItems : public test::SnakeWorld {
protected:
    // Runs the action with `cell` as the board's only free cell, so a spawner must pick it.
    void OnlyFree(const PositionVector& cell, const std::function<void()>& action) {
        std::vector<PositionVector> blocked;
        for (int x = 1; x < 14; ++x) {
            for (int y = 1; y < 14; ++y) {
                // Cells that already hold something are skipped and not remembered, so items
                // placed earlier survive the call. The range 1 to 13 is the 15 by 15 board without
                // its border.
                if (PositionVector(x, y) == cell || game->gameMatrix()[x][y].code != Code::Empty) continue;
                game->gameMatrix()[x][y].code = Code::Obstacle;
                blocked.emplace_back(x, y);
            }
        }
        action();
        // The restore writes Empty without looking at the cell, so an action must not leave an
        // item on a cell that was blocked for it.
        for (const PositionVector& b : blocked) game->gameMatrix()[b.x][b.y].code = Code::Empty;
    }
    // Goes through the game's own spawner, because the tests need the controller and the bombList
    // entry as well as the cell's code. The cell is emptied first so that the spawner can choose
    // it, and the size check ties the last list entry to this spawn.
    BombController* SpawnBomb(const PositionVector& cell) {
        Put(cell, Code::Empty, nullptr);
        const std::size_t before = game->bombList().size();
        OnlyFree(cell, [this] { game->SpawnConsumable(Game::kBomb); });
        EXPECT_EQ(game->bombList().size(), before + 1);
        EXPECT_EQ(game->gameMatrix()[cell.x][cell.y].code, Code::Bomb);
        return game->bombList().back().Get();
    }
    // Finds the prefab by the type held in its CollectableRandom component and returns a new
    // instance of it. The result is null when no prefab has that type.
    engine::GameObject* Collectable(const CollectableType type) {
        for (const auto& item : prefabs->collectables()) {
            if (item->GetComponent<Zorvik::MiniGame::CollectableRandom>()->collectableType == type) {
                return world.Instantiate(*item);
            }
        }
        return nullptr;
    }
    // The cell in front of the head, heading Down.
    PositionVector Ahead(const int cells = 1) const {
        // Down lowers y, so the result is the cell in front only while the snake heads Down. The
        // head is read at the time of the call, so call this again after each step.
        const PositionVector head = game->snake()->position();
        return {head.x, head.y - cells};
    }
    // Keeps the snake from stepping while timed spawners run.
    void Hold() { game->SetMoveRate(1000.0f); }
};

TEST_F(SnakeItems, ABombChainGoesOffOneBombPerFrame) {
    StartRun();
    ClearItems();
    BombController* const first = SpawnBomb({3, 3});
    SpawnBomb({4, 3});
    SpawnBomb({5, 3});
    ASSERT_EQ(game->bombList().size(), 3u);
    EXPECT_EQ(first->explosionTime, 5.0f);
    // Setting the flag sets the first bomb off without waiting for its 5 second fuse. The other
    // two are never flagged, so only the blast next to them can explain their going off.
    first->exploded = true;
    // Each row is the board after one more frame, for x = 3, 4 and 5. The bomb at (3, 3) reaches
    // (4, 3) but not (5, 3), so the last bomb has to wait for the middle one and the chain takes
    // three frames.
    const std::vector<std::vector<Code>> expected{
        {Code::Empty, Code::Bomb, Code::Bomb}, {Code::Empty, Code::Empty, Code::Bomb}, {Code::Empty, Code::Empty, Code::Empty}};
    for (const std::vector<Code>& row : expected) {
        Steps(1);
        for (int x = 3; x <= 5; ++x) EXPECT_EQ(game->gameMatrix()[x][3].code, row[static_cast<std::size_t>(x - 3)]) << x;
    }
    EXPECT_TRUE(game->bombList().empty());
    EXPECT_FALSE(game->gameOver()) << "the snake stood far away";
}

TEST_F(SnakeItems, ABombFuseRunsOutByItself) {
    StartRun();
    ClearItems();
    // Set before the spawn, so that the new bomb starts with the short fuse. One second is 60
    // frames and the test runs 62, far too few for the usual 5 second fuse.
    game->SetBombExplosionTime(1.0f);
    SpawnBomb({3, 3});
    Steps(62);
    EXPECT_EQ(game->gameMatrix()[3][3].code, Code::Empty);
}

TEST_F(SnakeItems, ABlastNeighbourhoodLosesItsItemsAndTheFoodComesBack) {
    StartRun();
    ClearItems();
    // The bomb at (3, 3) covers x and y from 2 to 4. Food at (4, 4) and ice at (2, 2) are its
    // diagonal neighbours, the obstacle at (3, 4) is inside as well but has to stay, and (5, 3) is
    // the first column outside.
    PutFood({4, 4});
    Put({2, 2}, Code::Ice, world.CreateGameObject("ice"));
    Put({3, 4}, Code::Obstacle, nullptr);
    Put({5, 3}, Code::CollectableRandom, world.CreateGameObject("far"));
    SpawnBomb({3, 3})->exploded = true;
    Steps(1);
    EXPECT_EQ(game->gameMatrix()[4][4].code, Code::Empty);
    EXPECT_EQ(game->gameMatrix()[2][2].code, Code::Empty);
    EXPECT_EQ(game->gameMatrix()[3][4].code, Code::Obstacle) << "obstacles stand";
    EXPECT_EQ(game->gameMatrix()[5][3].code, Code::CollectableRandom) << "two cells away";
    EXPECT_EQ(CountOnBoard(Code::Food), 0);
    // With the frame of the blast this makes 50 frames, just past the 48 that 0.8 seconds take.
    Steps(49);
    EXPECT_EQ(CountOnBoard(Code::Food), 1) << "a new food 0.8 s later";
}

TEST_F(SnakeItems, ABlastThatSparesTheHeadLetsEveryWaitingCharacterJoin) {
    StartedRun();
    PutFood(Ahead());
    StepSnake();
    ASSERT_EQ(game->snake()->UninitializedNodeCount(), 1);
    Hold();
    // The tail stands at (7, 9); a bomb at (8, 10) reaches it but not the head at (7, 7).
    SpawnBomb({8, 10})->exploded = true;
    Steps(1);
    EXPECT_EQ(game->bombKills(), 1);
    EXPECT_FALSE(game->gameOver());
    // Three joined characters and one waiting make four. The blast takes the tail, which leaves
    // three, and the waiting one counts as joined at once instead of after the line has passed its
    // cell.
    EXPECT_EQ(game->snake()->NodeCount(), 3);
    EXPECT_EQ(game->snake()->UninitializedNodeCount(), 0);
    EXPECT_EQ(Live<MoveAndGiveCash>(), 1) << "the killed character's coin flies off";
}

TEST_F(SnakeItems, ABlastOnTheHeadEndsTheRunAndBlowsTheRestAway) {
    StartedRun();
    Hold();
    // The bodies are collected while the line is still whole, so the checks after the blast do not
    // depend on which nodes the snake keeps.
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 1; i < 3; ++i) bodies.push_back(game->snake()->GetNode(i)->gameObject()->GetComponent<engine::Rigidbody>());
    SpawnBomb({6, 7})->exploded = true;  // next to the head at (7, 8) only
    Steps(1);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::PreGameOver);
    // The bomb at (6, 7) covers rows 6 to 8, so only the head counts as a bomb kill. The
    // characters at (7, 9) and (7, 10) are outside; they are released to physics and thrown but
    // not counted.
    EXPECT_EQ(game->bombKills(), 1);
    for (const engine::Rigidbody* body : bodies) EXPECT_FALSE(body->isKinematic());
    Steps(2);
    // The bodies stand at higher y than the bomb, and board y runs along world z, so a push away
    // from the blast has a positive z. It is read two frames after the bodies stop being
    // kinematic.
    EXPECT_GT(bodies.front()->velocity().z, 0.0f) << "pushed away from the blast";
    Steps(60);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::GameOver);
}

TEST_F(SnakeItems, LightningCostsTheTailOrEndsAOneCharacterRun) {
    StartedRun();
    engine::GameObject* const tail = game->snake()->GetNode(2)->gameObject();
    Put(Ahead(), Code::Lightning, world.CreateGameObject("bolt"));
    StepSnake();
    EXPECT_EQ(game->snake()->NodeCount(), 2);
    EXPECT_EQ(game->lightningKills(), 1);
    EXPECT_EQ(game->itemGrabbedCount()[Game::kLightningCount], 1);
    EXPECT_FALSE(game->gameOver());
    EXPECT_EQ(Live<MoveAndGiveCash>(), 1);
    EXPECT_EQ(Live<Zorvik::MiniGame::TextFadeEffect>(), 1) << "the floating \"$1\"";
    EXPECT_EQ(game->coins(), 0) << "the flying coin pays nothing";
    // The Ref reads as null once the object is destroyed, which a plain pointer could not show.
    // The waits of 58 and 58 + 4 = 62 frames lie on both sides of the 60 frame delay.
    const engine::Ref<engine::GameObject> struck = tail;
    Steps(58);
    EXPECT_NE(struck.Get(), nullptr);
    Steps(4);
    EXPECT_EQ(struck.Get(), nullptr) << "the struck character goes 1 s later";

    // One of the two remaining characters is removed by hand, so the next bolt meets a snake that
    // is only a head. Losing it leaves no line, so the run ends in the same step instead of going
    // on.
    game->snake()->DeleteNode(1);
    Put(Ahead(), Code::Lightning, world.CreateGameObject("bolt"));
    StepSnake();
    EXPECT_EQ(game->snake()->NodeCount(), 0);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::PreGameOver);
    Steps(61);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::GameOver);
}

TEST_F(SnakeItems, IceSlowsTheSnakeUntilFoodSpeedsItUp) {
    StartedRun();
    // The constant curve gives a food its full weight whatever the progress, which makes the
    // numbers exact. The rate is the time per step, so a larger value is slower: ice takes 0.15 to
    // 0.3, a plain step leaves it there, and one food takes 0.1 off again.
    game->SetSpeedCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    game->SetMoveRate(0.15f);
    Put(Ahead(), Code::Ice, world.CreateGameObject("ice"));
    StepSnake();
    EXPECT_FLOAT_EQ(game->moveRate(), 0.3f);
    EXPECT_EQ(game->itemGrabbedCount()[Game::kIceCount], 1);
    StepSnake();
    EXPECT_FLOAT_EQ(game->moveRate(), 0.3f) << "it lasts";
    PutFood(Ahead());
    StepSnake();
    EXPECT_FLOAT_EQ(game->moveRate(), 0.2f);
}

TEST_F(SnakeItems, ACollectableCountsAndRaisesItsTypeAndQuantity) {
    StartedRun();
    std::vector<std::pair<CollectableType, int>> raised;
    Game::OnCollectableUpdated().Add(Callback<CollectableType, int>::Bind(
        &raised, [&raised](CollectableType type, int quantity) { raised.emplace_back(type, quantity); }));
    Put(Ahead(), Code::CollectableRandom, Collectable(CollectableType::board));
    StepSnake();
    Put(Ahead(), Code::CollectableRandom, Collectable(CollectableType::board));
    StepSnake();
    // The event carries the running total for the type, not the amount just added, so two boards
    // raise 1 and then 2.
    EXPECT_EQ(raised, (std::vector<std::pair<CollectableType, int>>{{CollectableType::board, 1}, {CollectableType::board, 2}}));
    EXPECT_EQ(game->CollectedQuantity(CollectableType::board), 2);
    EXPECT_EQ(game->itemGrabbedCount()[Game::kCollectableCount], 2);
}

TEST_F(SnakeItems, EveryFoodBringsACollectableAndTheNextFoodTwoSecondsLater) {
    StartedRun();
    PutFood(Ahead());
    StepSnake();
    Hold();
    EXPECT_EQ(CountOnBoard(Code::CollectableRandom), 1);
    EXPECT_EQ(CountOnBoard(Code::Food), 0);
    EXPECT_EQ(game->itemSpawnCount()[Game::kCollectableCount], 1);
    EXPECT_FLOAT_EQ(game->ticketCharges(), -0.5f) << "each collectable uses a ticket charge";
    // The food is missing after 119 frames and back after 121, around the 120 frames of a two
    // second delay. The snake is held so that it cannot run into anything or eat the new food
    // meanwhile.
    Steps(119);
    EXPECT_EQ(CountOnBoard(Code::Food), 0);
    Steps(2);
    EXPECT_EQ(CountOnBoard(Code::Food), 1);
}

TEST_F(SnakeItems, TheCollectableIntervalCountsFoods) {
    struct Case {
        int interval;
        std::vector<int> collectables;  // on the board after each of three foods
    };
    // An interval of 3 brings a collectable with the third food only, and 0 brings none. With -2
    // the second food brings one and the third adds nothing: the last 1 is the same item still
    // lying on the board, since the list holds board counts and not spawns.
    for (const Case& c : {Case{3, {0, 0, 1}}, Case{0, {0, 0, 0}}, Case{-2, {0, 1, 1}}}) {
        StartedRun();
        game->SetIntervalSpawnCollectableToFood(c.interval);
        std::vector<int> seen;
        for (int food = 0; food < 3; ++food) {
            PutFood(Ahead());
            StepSnake();
            seen.push_back(CountOnBoard(Code::CollectableRandom));
        }
        EXPECT_EQ(seen, c.collectables) << c.interval;
        // The run is closed by hand so that the next pass starts a fresh one, with its food count
        // back at the beginning.
        states->ChangeGameState(GameState::PreGameOver);
        states->ChangeGameState(GameState::MainMenu);
    }
}

TEST_F(SnakeItems, TheFirstFoodsComeNearTheHead) {
    StartRun();
    // The place is random, so the draw is repeated, with the board cleared each time to leave only
    // the new food. Less than 5 means at most four cells away on each axis; for a head at (7, 8)
    // that is x 3 to 11 and y 4 to 12.
    for (int i = 0; i < 20; ++i) {
        ClearItems();
        game->SpawnFood();
        const PositionVector head = game->snake()->position();
        for (int x = 1; x < 14; ++x) {
            for (int y = 1; y < 14; ++y) {
                if (game->gameMatrix()[x][y].code != Code::Food) continue;
                EXPECT_LT(std::abs(x - head.x), 5);
                EXPECT_LT(std::abs(y - head.y), 5);
            }
        }
    }
}

TEST_F(SnakeItems, ObstaclesKeepOffColumnSevenTheBorderAndTheSnake) {
    // Set before StartRun because the obstacles are laid while the run starts. Their places are
    // random, hence the twelve runs.
    game->SetObstacleNumber(4);
    for (int run = 0; run < 12; ++run) {
        StartRun();
        EXPECT_EQ(CountOnBoard(Code::Obstacle), 4);
        for (int x = 0; x < 15; ++x) {
            for (int y = 0; y < 15; ++y) {
                const auto& cell = game->gameMatrix()[x][y];
                if (cell.code != Code::Obstacle) continue;
                // The snake starts in column 7 with its whole line, so keeping that column free
                // also keeps obstacles off the snake and out of its first path.
                EXPECT_NE(x, 7);
                EXPECT_TRUE(x >= 3 && x <= 12 && y >= 3 && y <= 12) << x << "," << y;
                ASSERT_NE(cell.gameObject.Get(), nullptr);
                const float height = cell.gameObject->transform().position().y;
                EXPECT_TRUE(height >= 20.0f && height <= 25.0f);
                EXPECT_EQ(cell.gameObject->name(), "Obstacle");
            }
        }
        states->ChangeGameState(GameState::PreGameOver);
        states->ChangeGameState(GameState::MainMenu);
    }
}

TEST_F(SnakeItems, TheSlowerHalfPlacesNoIce) {
    // With these chances the fast run always gets ice. The slow run must get lightning or a bomb
    // instead, so the rate of 0.3 overrides the chances.
    game->SetSpawnChances(1.0f, 0.0f, 0.0f);
    game->SetConsumableSpawnTime(1.0f);
    struct Case {
        float moveRate;
        bool ice;
    };
    for (const Case c : {Case{0.3f, false}, Case{0.1f, true}}) {
        StartRun();
        ClearItems();
        game->SetMoveRate(c.moveRate);
        // One charge pays for one item, which is why exactly one item appears and the charges end
        // at zero.
        game->SetConsumableCharges(1.0f);
        Steps(62);  // one period, still in the start wait
        EXPECT_EQ(CountOnBoard(Code::Ice), c.ice ? 1 : 0) << c.moveRate;
        EXPECT_EQ(CountOnBoard(Code::Lightning) + CountOnBoard(Code::Bomb), c.ice ? 0 : 1) << c.moveRate;
        EXPECT_FLOAT_EQ(game->consumableCharges(), 0.0f);
        states->ChangeGameState(GameState::PreGameOver);
        states->ChangeGameState(GameState::MainMenu);
    }
}

TEST_F(SnakeItems, AnIceOrLightningItemGoesAfterItsLifetime) {
    StartRun();
    ClearItems();
    Hold();
    OnlyFree({4, 4}, [this] { game->SpawnConsumable(Game::kLightning); });
    EXPECT_EQ(game->gameMatrix()[4][4].code, Code::Lightning);
    EXPECT_EQ(game->itemSpawnCount()[Game::kLightningCount], 1);
    // The lifetime is 15 seconds or 900 frames, checked at 899 and 901. Without Hold the snake
    // would start moving after the start wait and hit the border long before that.
    Steps(899);
    EXPECT_EQ(game->gameMatrix()[4][4].code, Code::Lightning);
    Steps(2);
    EXPECT_EQ(game->gameMatrix()[4][4].code, Code::Empty);
}

// One row for the choice of the ticket's next step. The name becomes part of the test's name, so
// it must be unique and use only letters, digits and underscores.
struct TicketCase {
    const char* name;
    PositionVector ticket;
    PositionVector head;
    std::vector<PositionVector> obstacles;
    bool canSuicide;
    Direction expected;
};

class TicketTable : public SnakeItems, public ::testing::WithParamInterface<TicketCase> {};

TEST_P(TicketTable, ChoosesItsStep) {
    const TicketCase& c = GetParam();
    StartRun();
    ClearItems();
    for (const PositionVector& cell : c.obstacles) Put(cell, Code::Obstacle, nullptr);
    game->SetMovingCashCanSuicide(c.canSuicide);
    EXPECT_EQ(game->ChooseTicketDirection(c.ticket, c.head), c.expected);
}

// Up raises y. In tries_up the ticket at (7, 6) is two right of and one above the head at (5, 5)
// and takes Up to (7, 7); with an obstacle there it turns Right. Directly above the head it goes
// Right even though (6, 5) is blocked, because that case does not test the cell. The two edge rows
// differ only in canSuicide: Left from (1, 5) ends on the border column 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, TicketTable,
    ::testing::Values(TicketCase{"level_right_of_head_goes_up", {5, 5}, {4, 5}, {}, false, Direction::Up},
                      TicketCase{"level_high_goes_down", {5, 9}, {4, 9}, {}, false, Direction::Down},
                      TicketCase{"above_head_goes_right_untested", {5, 5}, {5, 4}, {{6, 5}}, false, Direction::Right},
                      TicketCase{"above_head_right_half_goes_left", {9, 5}, {9, 4}, {}, false, Direction::Left},
                      TicketCase{"tries_up", {7, 6}, {5, 5}, {}, false, Direction::Up},
                      TicketCase{"up_blocked_goes_right", {7, 6}, {5, 5}, {{7, 7}}, false, Direction::Right},
                      TicketCase{"tries_down", {7, 4}, {5, 5}, {}, false, Direction::Down},
                      TicketCase{"tries_right", {5, 7}, {4, 5}, {}, false, Direction::Right},
                      TicketCase{"right_blocked_goes_up", {5, 7}, {4, 5}, {{6, 7}}, false, Direction::Up},
                      TicketCase{"tries_left", {3, 5}, {5, 5}, {}, false, Direction::Left},
                      TicketCase{"edge_refused_while_young", {1, 5}, {3, 5}, {}, false, Direction::Up},
                      TicketCase{"edge_taken_once_allowed", {1, 5}, {3, 5}, {}, true, Direction::Left}),
    [](const ::testing::TestParamInfo<TicketCase>& info) { return std::string(info.param.name); });

TEST_F(SnakeItems, FarFromTheHeadTheTicketStepsAtRandom) {
    StartRun();
    std::vector<int> seen(9, 0);
    // The counters are indexed by the direction's numeric value. Two hundred draws make it very
    // unlikely that an evenly drawn direction is missed.
    for (int i = 0; i < 200; ++i) ++seen[static_cast<std::size_t>(game->ChooseTicketDirection({10, 10}, {5, 5}))];
    EXPECT_GT(seen[static_cast<int>(Direction::Up)], 0);
    EXPECT_GT(seen[static_cast<int>(Direction::Down)], 0);
    EXPECT_GT(seen[static_cast<int>(Direction::Left)], 0);
    EXPECT_GT(seen[static_cast<int>(Direction::Right)], 0);
}

TEST_F(SnakeItems, ATicketMayFallOffTheEdgeOnlyAfterTenSeconds) {
    StartRun();
    ClearItems();
    Hold();
    OnlyFree({1, 12}, [this] { game->SpawnMovingTicket(); });
    ASSERT_EQ(game->movingCashPos(), std::optional<PositionVector>({1, 12}));
    EXPECT_EQ(game->itemSpawnCount()[Game::kTicketCount], 1);
    EXPECT_FALSE(game->movingCashCanSuicide());
    // The permission comes after 600 frames, checked at 599 and 601.
    Steps(599);
    EXPECT_FALSE(game->movingCashCanSuicide());
    Steps(2);
    EXPECT_TRUE(game->movingCashCanSuicide());
    // The object is fetched before the move, because the cell is emptied when the ticket falls and
    // could no longer lead to it.
    engine::GameObject* const ticket = game->gameMatrix()[1][12].gameObject.Get();
    // The head at (3, 12) drives it Left, off the board.
    game->snake()->GetNode(0)->SetPosition({3, 12});
    game->MoveTicket();
    EXPECT_EQ(game->movingCashPos(), std::nullopt);
    EXPECT_EQ(game->gameMatrix()[1][12].code, Code::Empty);
    EXPECT_FALSE(ticket->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(SnakeItems, ATicketMovesToAFreeCellAndIsCaught) {
    StartedRun();
    OnlyFree({5, 5}, [this] { game->SpawnMovingTicket(); });
    // Only the head's node is moved, to stand level with the ticket on its left. The ticket then
    // goes Up from (5, 5) to (5, 6). Later the head is put at (5, 7) facing Down, so one step
    // lands on the ticket.
    game->snake()->GetNode(0)->SetPosition({4, 5});
    game->MoveTicket();
    EXPECT_EQ(game->movingCashPos(), std::optional<PositionVector>({5, 6}));
    EXPECT_EQ(game->gameMatrix()[5][5].code, Code::Empty);
    EXPECT_EQ(game->gameMatrix()[5][6].code, Code::MovingTicket);
    game->snake()->GetNode(0)->SetPosition({5, 7});
    game->SetCurrentDirection(Direction::Down);
    game->SetNextDirection(Direction::Down);
    game->SetMoveRate(0.255f);
    StepSnake();
    EXPECT_EQ(game->itemGrabbedCount()[Game::kTicketCount], 1);
    EXPECT_EQ(game->CollectedQuantity(CollectableType::ticketRandom), 1);
}

class SnakePrizes : public SnakeItems {
protected:
    // The inventory's template names the store's types.
    SnakePrizes() { RegisterEconomyTypes(); }

    // Null until a test assigns the result of StartGameInventory. Stock dereferences it, so it may
    // be called only after that.
    ZK::Store::TovoInventory* inventory = nullptr;
    float Stock(const ConsumableType type) const { return inventory->GetConsumableProduct(type)->stock(); }
};

TEST_F(SnakePrizes, WithoutAnInventoryNothingIsPaid) {
    StartedRun();
    // Both calls only have to return without an inventory; there is no value to compare.
    game->GivePrizes();
    game->LeaveGame();
    SUCCEED();
}

TEST_F(SnakePrizes, LeavingPaysCoinsCollectablesAndTickets) {
    inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    // The stocks are read before the run and the checks compare differences, so the inventory's
    // starting amounts do not matter.
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    const float gems = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    const float boxes = Stock(ConsumableType::PickupBox);
    const float boards = Stock(ConsumableType::Board);
    const float tickets = Stock(ConsumableType::PrizeTicket);
    StartedRun();
    PutFood(Ahead());
    StepSnake();
    for (const CollectableType type : {CollectableType::premiumCoin, CollectableType::premiumCoin, CollectableType::board,
                                       CollectableType::pickupBox}) {
        Put(Ahead(), Code::CollectableRandom, Collectable(type));
        StepSnake();
    }
    // The food, the four collectables and the ticket take six steps Down, from row 8 to row 2, so
    // the snake stays clear of the border.
    Put(Ahead(), Code::MovingTicket, world.Instantiate(*prefabs->GetCoin(Game::kTicketCoin)));
    StepSnake();
    game->LeaveGame();
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), coins + 50.0f);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), gems + 2.0f);
    EXPECT_FLOAT_EQ(Stock(ConsumableType::Board), boards + 1.0f);
    EXPECT_FLOAT_EQ(Stock(ConsumableType::PickupBox), boxes + 1.0f);
    EXPECT_FLOAT_EQ(Stock(ConsumableType::PrizeTicket), tickets + 1.0f);
}

TEST_F(SnakePrizes, TheEndOfARunPaysOnce) {
    inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    StartedRun();
    PutFood(Ahead());
    StepSnake();
    game->SetNextDirection(Direction::Up);  // into its own line
    // The dying line drops one character per step and needs a further step to end the run. Eight
    // steps are enough for four characters, and the bound stops the loop if the run never ends.
    for (int i = 0; i < 8 && !game->gameOver(); ++i) StepSnake();
    ASSERT_TRUE(game->gameOver());
    Steps(62);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::GameOver);
    // The food was worth 50 coins, so a second payment on the way to GameOver would show as 100.
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), coins + 50.0f);
}

TEST_F(SnakePrizes, ABlastBesideTheDeadCharactersOfABlastEndedRunPaysNothingMore) {
    inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    StartedRun();
    // No food is eaten here, so the coins are set by hand to give the payment a known size.
    game->SetCoins(50);
    Hold();
    BombController* const first = SpawnBomb({6, 7});  // next to the head at (7, 8) only
    // Both bombs are placed while the snake is alive. They are two columns and three rows apart,
    // so the first blast cannot set off the second, and the test decides when it goes off.
    BombController* const second = SpawnBomb({8, 10});  // next to the body at (7, 9) and (7, 10)
    first->exploded = true;
    Steps(1);
    ASSERT_TRUE(game->gameOver());
    ASSERT_EQ(game->bombKills(), 1);
    second->exploded = true;
    Steps(1);
    EXPECT_EQ(game->bombKills(), 1) << "the dead characters are not hit again";
    EXPECT_EQ(game->gameMatrix()[8][10].code, Code::Empty) << "the bomb itself still goes off";
    Steps(62);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::GameOver);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), coins + 50.0f);
}

}  // namespace
