#pragma once

#include <SDL.h>

#include <array>

#include <glm/vec2.hpp>

#include "engine/input/device_orientation.h"
#include "engine/input/key_code.h"

namespace engine {

class Input;
class World;

// Turns SDL events into the engine's input and application hooks: the left mouse button is
// touch 0 as well as mouse button 0, fingers of a touch screen are touches (ids by the order
// they went down), keys are key codes (Q and E tilt the device while held), losing the
// window's focus calls the focus and pause hooks, regaining it the pause and focus hooks.
// The arrows, WASD and space also stand in for swipes on a touch screen: a press is a touch of
// its own that goes down mid-screen, travels a quarter of the screen's height that way and
// lifts over two frames (space swipes up). Positions are drawable pixels with the origin at
// the bottom left. The window reports the device's orientation from its shape: landscape
// (left) when wider than tall, else portrait; R turns the device a quarter (the other one of
// the two), so a prompt to turn it can be passed without reshaping the window.
class SdlInput {
public:
    SdlInput(World& world, Input& input) : m_world(world), m_input(input) {}

    // The drawable size and the window size in screen coordinates, for converting positions;
    // a change of shape reports the new orientation.
    void SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    // False for the quit event.
    bool Handle(const SDL_Event& event);

    static KeyCode ToKeyCode(SDL_Keycode key);

private:
    static constexpr int kMaxFingers = 10;
    // The touch id of swipes made by keys, after every finger's.
    static constexpr int kKeySwipeTouch = kMaxFingers;
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromNormalized(float x, float y) const;
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleKey(const SDL_KeyboardEvent& key);
    void SwipeByKey(KeyCode code);
    void HandleWindow(const SDL_WindowEvent& window);
    void ReportOrientation();
    int FingerSlot(SDL_FingerID finger, bool claim);

    World& m_world;
    Input& m_input;
    int m_drawableWidth = 1;
    int m_drawableHeight = 1;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    bool m_mouseTouch = false;
    std::array<SDL_FingerID, kMaxFingers> m_fingers{};
    std::array<bool, kMaxFingers> m_fingerDown{};
    int m_tilt = 0;
    bool m_turned = false;
    DeviceOrientation m_orientation = DeviceOrientation::Unknown;
};

}  // namespace engine
