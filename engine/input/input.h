#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/device_orientation.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

class World;

// The input of one world as its current frame sees it: touches, mouse, keys, named axes and
// buttons, tilt, device orientation, and the screen the game runs on.
//
// The backend (or a test) feeds events between frames. An event fed before frame N starts, or
// while frame N-1 runs, shows from frame N on; presses and releases last exactly one frame. A
// release fed in the same frame as its press (a key, a button, the end of a touch that began)
// moves to the frame after, so every press is seen held for at least one frame.
//
// Each world owns one (World::input); game code reads the current world's input through
// Current(). Main thread only.
class Input {
public:
    explicit Input(World& world);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the current world.
    static Input& Current();

    // Touches of this frame, in the order the fingers went down.
    int touchCount() const;
    // An index outside 0..touchCount-1 logs an error and gives an empty touch.
    const Touch& GetTouch(int index) const;
    std::span<const Touch> touches() const;
    bool touchSupported() const { return m_touchSupported; }
    // With multi-touch off, a finger that goes down while another is down is not reported at
    // all (nor its moves and lift), so there is at most one touch.
    bool multiTouchEnabled() const { return m_multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled);

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    bool mousePresent() const { return m_mousePresent; }
    glm::vec2 mousePosition() const;
    glm::vec2 mouseScrollDelta() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    // Characters typed this frame; backspace is '\b', return '\n'.
    const std::string& inputString() const;

    // Named inputs (see FindVirtualInput). Axes read -1, 0 or 1 straight from their keys, without
    // smoothing, so GetAxis equals GetAxisRaw. An unknown name logs an error and reads 0 / false.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // Device acceleration in g, device frame (x right, y up the screen, z out of it).
    glm::vec3 acceleration() const;
    DeviceOrientation deviceOrientation() const;

    // The screen, in pixels; these take effect at once. Turning to a landscape orientation makes
    // the screen wider than high, a portrait one higher than wide.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    float dpi() const { return m_dpi; }
    ScreenOrientation screenOrientation() const { return m_screenOrientation; }
    int sleepTimeout() const { return m_sleepTimeout; }
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi);
    void SetScreenOrientation(ScreenOrientation orientation);
    void SetSleepTimeout(int timeout);
    void SetMousePresent(bool present);
    void SetTouchSupported(bool supported);

    // Feeding. A begin for a finger that is already down, and a move or end for one that is
    // not, log a warning and are dropped.
    void BeginTouch(int fingerId, glm::vec2 position, TouchType type = TouchType::Direct);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void SetMousePosition(glm::vec2 position);
    void SetMouseButton(int button, bool down);
    void Scroll(glm::vec2 delta);
    void SetKey(KeyCode key, bool down);
    void TypeText(std::string_view text);
    void SetAcceleration(glm::vec3 acceleration);
    void SetDeviceOrientation(DeviceOrientation orientation);

private:
    enum class EventKind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseButton,
        Scroll,
        Key,
        Text,
        Acceleration,
        Orientation,
    };
    struct Event {
        long long frame = 0;  // the first frame that sees it
        EventKind kind = EventKind::Key;
        int id = 0;  // finger, mouse button, key or orientation
        bool down = false;
        glm::vec3 value{0.0f};  // position, scroll or acceleration
        TouchType touchType = TouchType::Direct;
        std::string text{};
    };
    void Feed(Event event);
    // Brings the state up to the world's current frame.
    void Refresh() const;
    void Age() const;
    // False when the event must wait for the next frame.
    bool Apply(const Event& event) const;
    bool ApplyTouch(const Event& event) const;
    // Index into m_touches, or -1.
    int FindTouch(int fingerId) const;
    // Events of one channel and id (a finger, a key, a mouse button) keep their order.
    static int ChannelOf(EventKind kind);
    static bool KeyInRange(KeyCode key);
    static bool ButtonInRange(int button);

    World& m_world;

    // State of the frame m_frame, brought up to date lazily on every read.
    mutable long long m_frame = 0;
    mutable std::vector<Event> m_pending;
    mutable std::vector<Event> m_deferred;
    mutable std::vector<Touch> m_touches;
    mutable std::vector<glm::vec2> m_touchFrameStarts;  // each touch's position when the frame began
    mutable std::vector<int> m_ignoredFingers;           // down while multi-touch was off and another was down
    mutable std::bitset<kKeyCodeCount> m_keysHeld;
    mutable std::bitset<kKeyCodeCount> m_keysDown;
    mutable std::bitset<kKeyCodeCount> m_keysUp;
    mutable std::bitset<3> m_buttonsHeld;
    mutable std::bitset<3> m_buttonsDown;
    mutable std::bitset<3> m_buttonsUp;
    mutable glm::vec2 m_mousePosition{0.0f};
    mutable glm::vec2 m_scrollDelta{0.0f};
    mutable std::string m_inputString;
    mutable glm::vec3 m_acceleration{0.0f, -1.0f, 0.0f};
    mutable DeviceOrientation m_deviceOrientation = DeviceOrientation::Portrait;

    bool m_touchSupported = true;
    bool m_mousePresent = true;
    bool m_multiTouchEnabled = true;
    int m_screenWidth = 720;
    int m_screenHeight = 1280;
    float m_dpi = 320.0f;
    ScreenOrientation m_screenOrientation = ScreenOrientation::Portrait;
    int m_sleepTimeout = -2;
};

}  // namespace engine
