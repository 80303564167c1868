/*
 * Keeps the snake as a vector of nodes with the head at index 0, each pairing a cell with an
 * object and its character. Move shifts cells towards the tail while the objects stay in their
 * nodes; DeleteNode does the reverse and shifts objects towards the head while the cells stay.
 * Grow appends nodes that have not joined yet, and these count as covering no cell until they are
 * marked initialized.
 */
#include "minigame/board/snake.h"

#include <algorithm>

#include "minigame/board/game_matrix.h"
#include "minigame/character/character_controller.h"

namespace Zorvik::MiniGame {

Snake::SnakeNode::SnakeNode(const PositionVector& position, engine::GameObject* const object, const bool initialized)
    : m_position(position), m_initialized(initialized) {
    SetGameObject(object);
}

void Snake::SnakeNode::SetGameObject(engine::GameObject* const object) {
    m_gameObject = object;
    // Looked up together with the object so the two never disagree; a null object clears the
    // character too.
    m_characterController = object ? object->GetComponent<CharacterController>() : nullptr;
}

engine::Vector3 Snake::SnakeNode::horizontalPosition() const { return CellPosition(m_position); }

Snake::Snake(const int x, const int y, engine::GameObject* const head) : Snake(PositionVector(x, y), head) {}

Snake::Snake(const PositionVector& position, engine::GameObject* const head) {
    // Room for the head and 63 more nodes; growth beyond that reallocates and invalidates pointers
    // and references to nodes.
    m_theSnake.reserve(64);
    m_theSnake.emplace_back(position, head, true);
}

int Snake::UninitializedNodeCount() const {
    return static_cast<int>(std::ranges::count_if(m_theSnake, [](const SnakeNode& node) { return !node.m_initialized; }));
}

Snake::SnakeNode* Snake::GetNode(const int index) {
    // Needed before the clamp, whose upper bound would be -1 for an empty snake, below its lower
    // bound.
    if (m_theSnake.empty()) return nullptr;
    return &m_theSnake[static_cast<std::size_t>(std::clamp(index, 0, NodeCount() - 1))];
}

// The cast is sound because the non-const overload only reads the vector.
const Snake::SnakeNode* Snake::GetNode(const int index) const { return const_cast<Snake*>(this)->GetNode(index); }

PositionVector Snake::position() const { return m_theSnake.empty() ? PositionVector() : m_theSnake.front().m_position; }

void Snake::Move(const Direction direction) {
    if (m_theSnake.empty()) return;
    const PositionVector step = StepOf(direction);
    const PositionVector head = m_theSnake.front().m_position;
    // Runs from tail to head so each cell is copied before it is overwritten: (3,5), (2,5), (1,5)
    // moved Right become (4,5), (3,5), (2,5). Nodes that have not joined follow as well.
    for (std::size_t i = m_theSnake.size() - 1; i > 0; --i) m_theSnake[i].m_position = m_theSnake[i - 1].m_position;
    m_theSnake.front().m_position = PositionVector(head.x + step.x, head.y + step.y);
}

Snake::SnakeNode& Snake::Grow(engine::GameObject* const object) { return Grow(object, PositionVector()); }

Snake::SnakeNode& Snake::Grow(engine::GameObject* const object, const PositionVector& position) {
    return m_theSnake.emplace_back(position, object, false);
}

// An index outside the snake is ignored here, not clamped as in GetNode. With A, B, C on (3,5),
// (2,5), (1,5), deleting 0 leaves B on (3,5) and C on (2,5), and the tail cell is dropped.
void Snake::DeleteNode(const int index) {
    if (m_theSnake.empty() || index < 0 || index >= NodeCount()) return;
    for (std::size_t i = static_cast<std::size_t>(index); i + 1 < m_theSnake.size(); ++i) {
        SnakeNode& node = m_theSnake[i];
        const SnakeNode& behind = m_theSnake[i + 1];
        node.m_gameObject = behind.m_gameObject;
        node.m_characterController = behind.m_characterController;
        // The joined state belongs to the object, so it moves along with it.
        node.m_initialized = behind.m_initialized;
    }
    m_theSnake.pop_back();
}

bool Snake::IsUnder(const int x, const int y) const {
    return std::ranges::any_of(m_theSnake, [x, y](const SnakeNode& node) {
        return node.m_initialized && node.m_position.x == x && node.m_position.y == y;
    });
}

}  // namespace Zorvik::MiniGame
