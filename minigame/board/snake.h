#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "minigame/character/character_controller.h"
#include "minigame/board/position_vector.h"
#include "minigame/state/game_state.h"

namespace Zorvik::MiniGame {



// The line of characters, head first. Moving hands every node a fresh copy of the cell in
// front of it; deleting a node slides the objects behind it forward over the kept cells.
class Snake {
public:
    class SnakeNode {
    public:
        SnakeNode(const PositionVector& position, engine::GameObject* object, bool initialized);

        const PositionVector& position() const { return m_position; }
        void SetPosition(const PositionVector& position) { m_position = position; }
        engine::GameObject* gameObject() const { return m_gameObject.Get(); }
        // Also looks up the character on the object.
        void SetGameObject(engine::GameObject* object);
        CharacterController* characterController() const { return m_characterController.Get(); }
        bool initialized() const { return m_initialized; }
        void SetInitialized(bool value) { m_initialized = value; }
        engine::Vector3 horizontalPosition() const;

    private:
        friend class Snake;
        PositionVector m_position;
        engine::Ref<engine::GameObject> m_gameObject;
        engine::Ref<CharacterController> m_characterController;
        bool m_initialized = false;
    };

    Snake(int x, int y, engine::GameObject* head);
    Snake(const PositionVector& position, engine::GameObject* head);

    int NodeCount() const { return static_cast<int>(m_theSnake.size()); }
    int UninitializedNodeCount() const;
    // Index clamped to the snake; null when it is empty.
    SnakeNode* GetNode(int index);
    const SnakeNode* GetNode(int index) const;
    // The head's cell; (0, 0) when empty.
    PositionVector position() const;

    void Move(Direction direction);
    SnakeNode& Grow(engine::GameObject* object);
    SnakeNode& Grow(engine::GameObject* object, const PositionVector& position);
    void DeleteNode(int index);
    void ShrinkHead() { DeleteNode(0); }
    // A joined node stands on the cell.
    bool IsUnder(int x, int y) const;

private:
    std::vector<SnakeNode> m_theSnake;
};

using SnakeNode = Snake::SnakeNode;

}  // namespace Zorvik::MiniGame
