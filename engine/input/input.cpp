/*
 * Turns events fed at any moment into a state that stays fixed for a whole frame. The feeding
 * methods only queue events for the next frame; reads go through Refresh, which replays the queue
 * frame by frame with Age and Apply up to the world's current frame. An event that Apply refuses
 * returns to the front of the queue for the frame after, which is how a press and its release come
 * to lie in different frames. Screen and device settings bypass the queue and change at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_axes.h"

namespace engine {

namespace {

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

const VirtualInput* NamedInput(std::string_view name) {
    const VirtualInput* input = FindVirtualInput(name);
    // Logged at each failed lookup; the callers turn the null into 0 or false.
    if (!input) Log::Error("Input: no axis or button named '" + std::string(name) + "'");
    return input;
}

// Both sides count, so "Horizontal" read as a button answers to A as well as D.
template <class Test>
bool AnyKey(const VirtualInput& input, Test&& test) {
    for (const auto& keys : {input.negative, input.positive}) {
        for (const KeyCode key : keys) {
            if (key != KeyCode::None && test(key)) return true;
        }
    }
    return false;
}

}  // namespace

// Made with its world, at frame 0: the world is not yet built, so nothing of it is read here.
Input::Input(World& world) : m_world(world) {}

Input& Input::Current() { return World::Current().input(); }

// ---- Frames ---------------------------------------------------------------------------------

void Input::Feed(Event event) {
    // The current frame may already have been read, so the event is stamped for the next one: fed
    // while frame 4 runs, it shows from frame 5. As the frame count rises, m_pending stays sorted
    // by frame.
    event.frame = m_world.time().frameCount + 1;
    m_pending.push_back(std::move(event));
}

void Input::Refresh() const {
    const long long now = m_world.time().frameCount;
    // Whatever was fed since is stamped for a later frame, so repeated reads in one frame stop
    // here.
    if (now == m_frame) return;
    // Frames that were not read are replayed one at a time, so their events don't merge. With a
    // press and release both stamped 5 and the first read at 7, the press applies at 5, the
    // release at 6, and the read sees neither edge.
    while (!m_pending.empty() && m_pending.front().frame <= now) {
        const long long frame = m_pending.front().frame;
        Age();
        m_frame = frame;
        std::size_t count = 0;
        for (; count < m_pending.size() && m_pending[count].frame == frame; ++count) {
            const Event& event = m_pending[count];
            // Once one event of a key, button or finger waits, the later ones wait behind it.
            const bool queued = std::any_of(m_deferred.begin(), m_deferred.end(), [&event](const Event& waiting) {
                return ChannelOf(event.kind) != 0 && waiting.id == event.id &&
                       ChannelOf(waiting.kind) == ChannelOf(event.kind);
            });
            // Without the queued test, press, release, press in one frame would lose the last
            // press: Apply would take it as a repeat while the release still waits.
            if (queued || !Apply(event)) m_deferred.push_back(event);
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
        // Waiting events go ahead of those fed for later frames, which keeps the queue sorted and
        // each key's events in order. If the new stamp is already due, the loop takes them on its
        // next pass.
        for (Event& waiting : m_deferred) waiting.frame = frame + 1;
        m_pending.insert(m_pending.begin(), std::make_move_iterator(m_deferred.begin()),
                         std::make_move_iterator(m_deferred.end()));
        m_deferred.clear();
    }
    // No events were due for the current frame, but the edges of the last one must still go. One
    // Age covers a gap of any length, since a second would change nothing.
    if (m_frame < now) {
        Age();
        m_frame = now;
    }
}

// Clears what lasts one frame: edges, scroll, typed text and touch deltas. Held keys, mouse
// position, acceleration and orientation carry over.
void Input::Age() const {
    m_keysDown.reset();
    m_keysUp.reset();
    m_buttonsDown.reset();
    m_buttonsUp.reset();
    m_scrollDelta = glm::vec2(0.0f);
    m_inputString.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_touches.size(); ++i) {
        // A finished touch has had its one frame and is dropped. The others slide down in place,
        // so their order holds and m_touchFrameStarts keeps matching m_touches index for index.
        if (IsFinished(m_touches[i].phase)) continue;
        Touch& touch = m_touches[kept] = m_touches[i];
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
        m_touchFrameStarts[kept] = touch.position;
        ++kept;
    }
    m_touches.resize(kept);
    m_touchFrameStarts.resize(kept);
}

bool Input::Apply(const Event& event) const {
    // Indexes the bitsets unchecked below, which relies on SetKey and SetMouseButton queueing only
    // ids in range.
    const auto key = static_cast<std::size_t>(event.id);
    switch (event.kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            return ApplyTouch(event);
        case EventKind::Key:
            if (event.down) {
                // A press after a release in the same frame waits, so a key never has Down and Up
                // set together. Press, release, press fed at once show in frames N, N+1 and N+2.
                if (m_keysUp[key]) return false;
                // A repeated press of a held key is consumed without a second Down edge.
                if (!m_keysHeld[key]) m_keysHeld[key] = m_keysDown[key] = true;
            } else {
                if (m_keysDown[key]) return false;
                if (m_keysHeld[key]) {
                    m_keysHeld[key] = false;
                    m_keysUp[key] = true;
                }
            }
            return true;
        case EventKind::MouseButton:
            if (event.down) {
                if (m_buttonsUp[key]) return false;
                if (!m_buttonsHeld[key]) m_buttonsHeld[key] = m_buttonsDown[key] = true;
            } else {
                if (m_buttonsDown[key]) return false;
                if (m_buttonsHeld[key]) {
                    m_buttonsHeld[key] = false;
                    m_buttonsUp[key] = true;
                }
            }
            return true;
        case EventKind::MouseMove:
            m_mousePosition = glm::vec2(event.value);
            return true;
        case EventKind::Scroll:
            // Scrolls within a frame add up, (0, 1) and (0, 2) reading as (0, 3), while a mouse
            // move or tilt replaces the last value.
            m_scrollDelta += glm::vec2(event.value);
            return true;
        case EventKind::Text:
            m_inputString += event.text;
            return true;
        case EventKind::Acceleration:
            m_acceleration = event.value;
            return true;
        case EventKind::Orientation:
            m_deviceOrientation = static_cast<DeviceOrientation>(event.id);
            return true;
    }
    return true;
}

bool Input::ApplyTouch(const Event& event) const {
    const auto ignored = std::find(m_ignoredFingers.begin(), m_ignoredFingers.end(), event.id);
    // An ignored finger's events are swallowed up to its end or cancel, which frees the id for a
    // later begin.
    if (ignored != m_ignoredFingers.end()) {
        if (event.kind == EventKind::TouchEnd || event.kind == EventKind::TouchCancel) m_ignoredFingers.erase(ignored);
        return true;
    }
    const int index = FindTouch(event.id);
    const glm::vec2 position(event.value);
    // The multi-touch setting counts as it is when the begin is applied, not when it was fed. A
    // finger that lifted this frame no longer counts as down.
    if (event.kind == EventKind::TouchBegin && index < 0 && !m_multiTouchEnabled &&
        std::any_of(m_touches.begin(), m_touches.end(), [](const Touch& touch) { return !IsFinished(touch.phase); })) {
        m_ignoredFingers.push_back(event.id);
        return true;
    }
    if (event.kind == EventKind::TouchBegin) {
        if (index >= 0) {
            // The finger came down again in the frame it lifted. The begin waits until Age has
            // dropped the old entry, so each finger id has at most one.
            if (IsFinished(m_touches[static_cast<std::size_t>(index)].phase)) return false;
            Log::Warning("Input: finger " + std::to_string(event.id) + " is already down; begin dropped");
            return true;
        }
        m_touches.push_back({event.id, position, glm::vec2(0.0f), TouchPhase::Began, event.touchType});
        m_touchFrameStarts.push_back(position);
        return true;
    }
    if (index < 0 || IsFinished(m_touches[static_cast<std::size_t>(index)].phase)) {
        Log::Warning("Input: finger " + std::to_string(event.id) + " is not down; event dropped");
        return true;
    }
    Touch& touch = m_touches[static_cast<std::size_t>(index)];
    // Began must last a whole frame, so moves and ends wait. Begin, move and end fed together give
    // Began in frame N, then Ended at the moved position in N+1.
    if (touch.phase == TouchPhase::Began) return false;
    if (event.kind == EventKind::TouchMove) {
        touch.position = position;
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = event.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    // Measured from the start of the frame, not from the last event: from x 10, moves to 15 and 30
    // in one frame give 20.
    touch.deltaPosition = touch.position - m_touchFrameStarts[static_cast<std::size_t>(index)];
    return true;
}

int Input::FindTouch(int fingerId) const {
    for (std::size_t i = 0; i < m_touches.size(); ++i) {
        if (m_touches[i].fingerId == fingerId) return static_cast<int>(i);
    }
    return -1;
}

// Ids repeat across kinds (finger 1, button 1), so the channel tells them apart; 0 marks the kinds
// that Apply never refuses.
int Input::ChannelOf(EventKind kind) {
    switch (kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            return 1;
        case EventKind::Key:
            return 2;
        case EventKind::MouseButton:
            return 3;
        default:
            return 0;
    }
}

bool Input::KeyInRange(KeyCode key) {
    const int value = static_cast<int>(key);
    // Value 0 is refused along with the negatives; the upper bound is the size of the key bitsets.
    return value > 0 && value < kKeyCodeCount;
}

bool Input::ButtonInRange(int button) { return button >= 0 && button < 3; }

// ---- Reading --------------------------------------------------------------------------------

int Input::touchCount() const {
    Refresh();
    return static_cast<int>(m_touches.size());
}

const Touch& Input::GetTouch(int index) const {
    Refresh();
    if (index < 0 || index >= static_cast<int>(m_touches.size())) {
        Log::Error("Input: no touch at index " + std::to_string(index));
        // Static, so the returned reference outlives the call.
        static const Touch none{};
        return none;
    }
    return m_touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() const {
    Refresh();
    return m_touches;
}

glm::vec2 Input::mousePosition() const {
    Refresh();
    return m_mousePosition;
}

glm::vec2 Input::mouseScrollDelta() const {
    Refresh();
    return m_scrollDelta;
}

bool Input::GetMouseButton(int button) const {
    Refresh();
    // The range check comes first because indexing a bitset outside its size is undefined.
    return ButtonInRange(button) && m_buttonsHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
    Refresh();
    return ButtonInRange(button) && m_buttonsDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
    Refresh();
    return ButtonInRange(button) && m_buttonsUp[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) const {
    Refresh();
    return KeyInRange(key) && m_keysHeld[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) const {
    Refresh();
    return KeyInRange(key) && m_keysDown[static_cast<std::size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) const {
    Refresh();
    return KeyInRange(key) && m_keysUp[static_cast<std::size_t>(key)];
}

bool Input::anyKey() const {
    Refresh();
    return m_keysHeld.any() || m_buttonsHeld.any();
}

bool Input::anyKeyDown() const {
    Refresh();
    return m_keysDown.any() || m_buttonsDown.any();
}

const std::string& Input::inputString() const {
    Refresh();
    return m_inputString;
}

float Input::GetAxis(std::string_view name) const { return GetAxisRaw(name); }

float Input::GetAxisRaw(std::string_view name) const {
    const VirtualInput* input = NamedInput(name);
    if (!input) return 0.0f;
    const auto held = [this](KeyCode key) { return GetKey(key); };
    const auto any = [&held](const auto& keys) {
        return std::any_of(keys.begin(), keys.end(), [&held](KeyCode key) { return key != KeyCode::None && held(key); });
    };
    // Opposite keys cancel: A and D held give 1 - 1 = 0. Two keys of one side count once, so A
    // with Left arrow gives -1.
    return (any(input->positive) ? 1.0f : 0.0f) - (any(input->negative) ? 1.0f : 0.0f);
}

bool Input::GetButton(std::string_view name) const {
    const VirtualInput* input = NamedInput(name);
    return input && AnyKey(*input, [this](KeyCode key) { return GetKey(key); });
}

bool Input::GetButtonDown(std::string_view name) const {
    const VirtualInput* input = NamedInput(name);
    // Edges belong to single keys: with Return held, pressing keypad Enter makes "Submit" go down
    // again.
    return input && AnyKey(*input, [this](KeyCode key) { return GetKeyDown(key); });
}

bool Input::GetButtonUp(std::string_view name) const {
    const VirtualInput* input = NamedInput(name);
    return input && AnyKey(*input, [this](KeyCode key) { return GetKeyUp(key); });
}

glm::vec3 Input::acceleration() const {
    Refresh();
    return m_acceleration;
}

DeviceOrientation Input::deviceOrientation() const {
    Refresh();
    return m_deviceOrientation;
}

// ---- Settings -------------------------------------------------------------------------------

void Input::SetMultiTouchEnabled(bool enabled) {
    // Fingers already tracked stay, and an ignored one stays ignored until it lifts, even if
    // multi-touch is turned back on.
    m_multiTouchEnabled = enabled;
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Input: screen size " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
        return;
    }
    m_screenWidth = width;
    m_screenHeight = height;
}

void Input::SetDpi(float dpi) {
    if (dpi > 0.0f) m_dpi = dpi;
}

void Input::SetScreenOrientation(ScreenOrientation orientation) {
    m_screenOrientation = orientation;
    const bool landscape = orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    const bool portrait = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    // Swaps only when the shape disagrees: 720 x 1280 becomes 1280 x 720 for LandscapeLeft and
    // stays so for LandscapeRight. AutoRotation leaves the size alone.
    if ((landscape && m_screenWidth < m_screenHeight) || (portrait && m_screenWidth > m_screenHeight)) {
        std::swap(m_screenWidth, m_screenHeight);
    }
}

void Input::SetSleepTimeout(int timeout) {
    m_sleepTimeout = timeout;
}

void Input::SetMousePresent(bool present) {
    // Only a flag to report; mouse events are still taken when it is false.
    m_mousePresent = present;
}

void Input::SetTouchSupported(bool supported) {
    m_touchSupported = supported;
}

// ---- Feeding --------------------------------------------------------------------------------

void Input::BeginTouch(int fingerId, glm::vec2 position, TouchType type) {
    Feed({.kind = EventKind::TouchBegin, .id = fingerId, .value = glm::vec3(position, 0.0f), .touchType = type});
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    Feed({.kind = EventKind::TouchMove, .id = fingerId, .value = glm::vec3(position, 0.0f)});
}

void Input::EndTouch(int fingerId) { Feed({.kind = EventKind::TouchEnd, .id = fingerId}); }

void Input::CancelTouch(int fingerId) { Feed({.kind = EventKind::TouchCancel, .id = fingerId}); }

void Input::SetMousePosition(glm::vec2 position) {
    Feed({.kind = EventKind::MouseMove, .value = glm::vec3(position, 0.0f)});
}

void Input::SetMouseButton(int button, bool down) {
    if (!ButtonInRange(button)) {
        Log::Warning("Input: mouse button " + std::to_string(button) + " ignored");
        return;
    }
    Feed({.kind = EventKind::MouseButton, .id = button, .down = down});
}

void Input::Scroll(glm::vec2 delta) { Feed({.kind = EventKind::Scroll, .value = glm::vec3(delta, 0.0f)}); }

void Input::SetKey(KeyCode key, bool down) {
    if (!KeyInRange(key)) return;
    Feed({.kind = EventKind::Key, .id = static_cast<int>(key), .down = down});
}

void Input::TypeText(std::string_view text) {
    // The text is copied because the event is applied later, when the view's characters may be
    // gone.
    if (!text.empty()) Feed({.kind = EventKind::Text, .text = std::string(text)});
}

void Input::SetAcceleration(glm::vec3 acceleration) { Feed({.kind = EventKind::Acceleration, .value = acceleration}); }

void Input::SetDeviceOrientation(DeviceOrientation orientation) {
    Feed({.kind = EventKind::Orientation, .id = static_cast<int>(orientation)});
}

}  // namespace engine
