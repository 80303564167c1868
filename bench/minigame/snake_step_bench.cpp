/*
 * Measures a snake move with a long body and the search for a free cell on a crowded board. For
 * the move, LongSnake lays 150 characters along a closed tour of the board and keeps its own head
 * index, which advances together with the game's snake. Because the tour closes on itself and is
 * longer than the snake, the run can go on for any number of iterations. The search benchmark uses
 * a board of its own, filled from a fixed seed.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "minigame/board/free_cell_search.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/follower.h"
#include "minigame/register_types.h"
#include "minigame/state/game.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::PositionVector;

// A closed tour of the 12 x 13 cells x 1..12, y 1..13: row 1 to the right, a serpentine over
// columns 12 down to 2, then back down column 1.
std::vector<PositionVector> Tour() {
    // Row 1 gives 12 cells, the serpentine 11 x 12 = 132 and column 1 another 12: 156 in all. The
    // last cell (1, 2) touches the first (1, 1), which closes the loop. A closed tour by single
    // steps needs an even number of cells, so the full 13 x 13 field would not work.
    std::vector<PositionVector> tour;
    for (int x = 1; x <= 12; ++x) tour.emplace_back(x, 1);
    for (int x = 12; x >= 2; --x) {
        // Column 12 goes up, 11 down, and so on. With 11 columns the last one, column 2, goes up
        // again and ends at y = 13, right beside the start of the walk down column 1.
        const bool up = (12 - x) % 2 == 0;
        for (int i = 0; i < 12; ++i) tour.emplace_back(x, up ? 2 + i : 13 - i);
    }
    for (int y = 13; y >= 2; --y) tour.emplace_back(1, y);
    return tour;
}

// Expects neighbouring cells, as consecutive tour entries are. x is compared first, and a larger y
// means Up.
Direction StepBetween(const PositionVector& from, const PositionVector& to) {
    if (to.x > from.x) return Direction::Right;
    if (to.x < from.x) return Direction::Left;
    return to.y > from.y ? Direction::Up : Direction::Down;
}

// A 150-character snake on the board, its head on the tour, each character with its follower.
class LongSnake {
public:
    static constexpr int kNodes = 150;

    LongSnake() {
        engine::RegisterEngineTypes();
        RegisterMiniGameTypes();
        game = world.CreateGameObject("Game")->AddComponent<Zorvik::MiniGame::Game>();
        game->InitTable();
        game->SetMoveRate(0.1f);
        tour = Tour();
        // The head sits at index 149 and the body fills 148 down to 0, so six cells, 150 to 155,
        // are free ahead of it. The tail moves on as the head advances, so the head does not run
        // into the body.
        head = kNodes - 1;
        auto character = [this](const PositionVector& cell) {
            engine::GameObject* const object = world.CreateGameObject("Character");
            object->AddComponent<Zorvik::MiniGame::CharacterController>();
            object->AddComponent<Zorvik::MiniGame::Follower>();
            object->transform().SetPosition(Zorvik::MiniGame::CellPosition(cell));
            return object;
        };
        // Placing by hand: the rules' own reset would need the scene's templates.
        Zorvik::MiniGame::Snake snake(tour[static_cast<std::size_t>(head)], character(tour[static_cast<std::size_t>(head)]));
        // Grown from the cell behind the head backwards, so each new character is next to the one
        // before it.
        for (int i = head - 1; i >= 0; --i) {
            snake.Grow(character(tour[static_cast<std::size_t>(i)]), tour[static_cast<std::size_t>(i)]).SetInitialized(true);
        }
        // The snake is moved into the game; the local variable must not be used afterwards.
        game->SetSnake(std::move(snake));
        world.Step();
    }

    // One step along the tour.
    void Step() {
        const std::size_t from = static_cast<std::size_t>(head);
        // Wraps from 155 to 0, where the step from (1, 2) to (1, 1) is Down.
        head = (head + 1) % static_cast<int>(tour.size());
        const Direction direction = StepBetween(tour[from], tour[static_cast<std::size_t>(head)]);
        game->SetCurrentDirection(direction);
        game->MoveSnake(direction);
    }

    engine::World world;
    // Declared after world, so it is created after it and destroyed before it.
    engine::World::Scope scope{world};
    Zorvik::MiniGame::Game* game = nullptr;
    std::vector<PositionVector> tour;
    int head = 0;
};

void BM_MoveSnakeWithALongLine(benchmark::State& state) {
    LongSnake run;
    int sinceFrame = 0;
    for (auto _ : state) {
        run.Step();
        // The engine drops ended tweens once per frame; a frame every 30 steps keeps that bounded.
        if (++sinceFrame == 30) {
            state.PauseTiming();
            run.world.Step();
            sinceFrame = 0;
            state.ResumeTiming();
        }
    }
    // Reported as a check on the run: the snake starts with 150 nodes.
    state.counters["nodes"] = run.game->snake()->NodeCount();
}
BENCHMARK(BM_MoveSnakeWithALongLine)->Unit(benchmark::kMicrosecond);

void BM_FreeCellSearchOnANinetyPercentBoard(benchmark::State& state) {
    Zorvik::MiniGame::GameMatrix board;
    // The fixed seed gives the same board and starting cells on every run, so results can be
    // compared.
    engine::RandomGenerator random(90);
    std::vector<PositionVector> inside;
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
            const bool border = Zorvik::MiniGame::IsBorder(x, y);
            board[x][y].code = border ? Zorvik::MiniGame::GameObjectCode::Limit : Zorvik::MiniGame::GameObjectCode::Food;
            if (!border) inside.emplace_back(x, y);
        }
    }
    // 17 of the 169 playing cells stay free.
    for (int freed = 0; freed < 17;) {
        const PositionVector cell = inside[static_cast<std::size_t>(random.Range(0, static_cast<int>(inside.size())))];
        // A cell drawn twice is skipped without counting, so exactly 17 different cells are freed.
        // That leaves 152 of 169 occupied, about 90 percent.
        if (board[cell.x][cell.y].code == Zorvik::MiniGame::GameObjectCode::Empty) continue;
        board[cell.x][cell.y].code = Zorvik::MiniGame::GameObjectCode::Empty;
        ++freed;
    }
    // The 64 starts are drawn beforehand, so random numbers are not timed, and cycling through
    // them averages near and far searches. They are picked without looking at the board, so a
    // start may be occupied.
    std::array<PositionVector, 64> starts;
    for (PositionVector& start : starts) start = {random.Range(1, 15), random.Range(1, 15)};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zorvik::MiniGame::FreeCellSearch::Find(board, nullptr, starts[next]));
        next = (next + 1) % starts.size();
    }
}
BENCHMARK(BM_FreeCellSearchOnANinetyPercentBoard)->Unit(benchmark::kNanosecond);

}  // namespace
