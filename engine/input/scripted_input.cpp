/*
 * Plays gestures into a world's input by feeding events and stepping the world after each one, so
 * that every stage gets frames of its own. Swipe and Tap are built from Press, DragTo and Release.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

ScriptedInput::ScriptedInput(World& world) : m_world(world), m_input(world.input()) {}

void ScriptedInput::Step(int frames) { m_world.StepFrames(frames); }

void ScriptedInput::Tap(glm::vec2 screenPoint, int fingerId) {
    Press(screenPoint, fingerId);
    Release(fingerId);
}

void ScriptedInput::Press(glm::vec2 screenPoint, int fingerId) {
    m_input.BeginTouch(fingerId, screenPoint);
    Step();
}

void ScriptedInput::DragTo(glm::vec2 screenPoint, int frames, int fingerId) {
    glm::vec2 from = screenPoint;
    for (const Touch& touch : m_input.touches()) {
        if (touch.fingerId == fingerId) from = touch.position;
    }
    // At least one step, which also avoids dividing by zero.
    const int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the target: x 0 to 100 in 4 steps goes 25,
        // 50, 75, 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        m_input.MoveTouch(fingerId, from + (screenPoint - from) * t);
        Step();
    }
}

void ScriptedInput::Release(int fingerId) {
    m_input.EndTouch(fingerId);
    Step();
}

void ScriptedInput::Swipe(glm::vec2 from, glm::vec2 to, int frames, int fingerId) {
    Press(from, fingerId);
    DragTo(to, frames, fingerId);
    Release(fingerId);
}

void ScriptedInput::Click(glm::vec2 screenPoint, int button) {
    m_input.SetMousePosition(screenPoint);
    // The move gets its own step, so the button goes down with the pointer already in place.
    Step();
    m_input.SetMouseButton(button, true);
    Step();
    m_input.SetMouseButton(button, false);
    Step();
}

void ScriptedInput::PressKey(KeyCode key) {
    m_input.SetKey(key, true);
    Step();
    m_input.SetKey(key, false);
    Step();
}

}  // namespace engine
