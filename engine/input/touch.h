#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Direct: a finger on the screen; Indirect: a remote pointer (track pad); Stylus: a pen.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

// One contact in one frame. Positions are screen pixels, origin at the bottom left, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

}  // namespace engine
