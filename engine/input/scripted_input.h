#pragma once

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace engine {

class World;

// Drives a world with gestures, one real frame per input step, for tests: taps, swipes,
// mouse clicks and keys arrive at the game through the same Input the backend feeds.
class ScriptedInput {
public:
    explicit ScriptedInput(World& world);

    Input& input() { return m_input; }

    // Runs frames without new input.
    void Step(int frames = 1);

    // Touch, one frame per step: down, then up.
    void Tap(glm::vec2 screenPoint, int fingerId = 0);
    void Press(glm::vec2 screenPoint, int fingerId = 0);
    // Moves a pressed finger from where it is to the point in `frames` equal steps, one frame each.
    void DragTo(glm::vec2 screenPoint, int frames, int fingerId = 0);
    void Release(int fingerId = 0);
    // Press, drag over `frames` frames, release.
    void Swipe(glm::vec2 from, glm::vec2 to, int frames = 5, int fingerId = 0);

    // Mouse: moves there (one frame), button down (one frame), up (one frame).
    void Click(glm::vec2 screenPoint, int button = 0);

    // A key pressed for one frame and released in the next.
    void PressKey(KeyCode key);
    // The back key (Escape, the "Cancel" button).
    void Back() { PressKey(KeyCode::Escape); }

private:
    World& m_world;
    Input& m_input;
};

}  // namespace engine
