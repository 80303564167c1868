#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/events/base_event_data.h"

namespace engine::ui {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// A navigation move: the raw axis vector and the direction it stands for.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
