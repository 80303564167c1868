#pragma once

#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "minigame/board/position_vector.h"
#include "minigame/state/game_state.h"

namespace Zorvik::MiniGame {

// What stands on a board cell. SnakeHead and SnakeBody are never written to the board: the
// snake's own cells always come from the snake.
enum class GameObjectCode : std::int32_t {
    Empty = 0,
    SnakeHead = 1,
    SnakeBody = 2,
    Obstacle = 3,
    Food = 4,
    CollectableRandom = 5,
    Limit = 6,
    Lightning = 7,
    Bomb = 8,
    MovingTicket = 9,
    Ice = 10,
};

struct GameMatrixData {
    GameObjectCode code = GameObjectCode::Empty;
    engine::Ref<engine::GameObject> gameObject;
};

inline constexpr int maxX = 15;
inline constexpr int maxY = 15;
inline constexpr int kLastCell = 14;

// The 15 x 15 board indexed [x][y]; cell (x, y) stands at world (x, 0, y). The border holds Limit.
using GameMatrix = std::array<std::array<GameMatrixData, maxY>, maxX>;

inline bool IsBorder(const int x, const int y) { return x == 0 || y == 0 || x == kLastCell || y == kLastCell; }
inline bool InsideBoard(const int x, const int y) { return x >= 0 && y >= 0 && x < maxX && y < maxY; }

// The grid step of a direction; zero for Back, the turns and None.
inline PositionVector StepOf(const Direction direction) {
    switch (direction) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        default: return {0, 0};
    }
}

inline bool IsGridDirection(const Direction direction) {
    return direction == Direction::Left || direction == Direction::Right || direction == Direction::Up ||
           direction == Direction::Down;
}
inline bool IsVertical(const Direction direction) { return direction == Direction::Up || direction == Direction::Down; }
inline bool IsHorizontal(const Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

// The world facing of a direction; world back where there is none.
inline engine::Vector3 FacingOf(const Direction direction) {
    switch (direction) {
        case Direction::Left: return {-1.0f, 0.0f, 0.0f};
        case Direction::Right: return {1.0f, 0.0f, 0.0f};
        case Direction::Up: return {0.0f, 0.0f, 1.0f};
        default: return {0.0f, 0.0f, -1.0f};
    }
}

// A character standing on the board facing world back, as new ones stand.
inline engine::Quaternion FacingBackRotation() { return engine::Quat::Euler(0.0f, 180.0f, 0.0f); }

inline engine::Vector3 CellPosition(const PositionVector& cell) {
    return {static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)};
}

}  // namespace Zorvik::MiniGame
