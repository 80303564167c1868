/*
 * Translates SDL events into calls on the engine's input and the world's application hooks. Handle
 * dispatches by event type, and SetSizes must have run with the current sizes first, since
 * positions are converted with the stored scale and height. Mouse, fingers and swipe keys all end
 * up as touches: the mouse shares id 0 with the first finger slot, so m_mouseTouch and
 * m_fingerDown keep them from holding it together, while key swipes use an id no finger can get.
 */
#include "engine/backend/window/sdl_input.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

namespace {

constexpr glm::vec3 kLevel{0.0f, -1.0f, 0.0f};
constexpr float kTiltG = 0.5f;
constexpr float kKeySwipeScreenShare = 0.25f;

// The way a key swipes, or none.
glm::vec2 KeySwipeDirection(const KeyCode code) {
    switch (code) {
        case KeyCode::LeftArrow:
        case KeyCode::A: return {-1.0f, 0.0f};
        case KeyCode::RightArrow:
        case KeyCode::D: return {1.0f, 0.0f};
        case KeyCode::UpArrow:
        case KeyCode::W:
        case KeyCode::Space: return {0.0f, 1.0f};
        case KeyCode::DownArrow:
        case KeyCode::S: return {0.0f, -1.0f};
        default: return {0.0f, 0.0f};
    }
}

}  // namespace

// Sizes that are not positive become 1, and an unknown window size gives a scale of 1, so no
// conversion divides by zero. A 2560x1440 drawable in a 1280x720 window gives a scale of 2 on both
// axes.
void SdlInput::SetSizes(const int drawableWidth, const int drawableHeight, const int windowWidth, const int windowHeight) {
    m_drawableWidth = drawableWidth > 0 ? drawableWidth : 1;
    m_drawableHeight = drawableHeight > 0 ? drawableHeight : 1;
    m_scaleX = windowWidth > 0 ? static_cast<float>(m_drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    m_scaleY = windowHeight > 0 ? static_cast<float>(m_drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    m_input.SetScreenSize(m_drawableWidth, m_drawableHeight);
    ReportOrientation();
}

void SdlInput::ReportOrientation() {
    // A desktop window is held the way it is shaped, landscape when wider than tall, unless R
    // has turned it a quarter.
    const bool landscape = (m_drawableWidth > m_drawableHeight) != m_turned;
    // The comparison above flips the shape's answer when m_turned is set: 1280x720 is landscape,
    // and portrait once turned. A square window counts as portrait until turned.
    const DeviceOrientation orientation = landscape ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    // SetSizes may be called every frame, so only a change is passed on; the initial Unknown makes
    // the first call report.
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    m_input.SetDeviceOrientation(orientation);
}

// SDL's y grows downward from the top and the engine's upward from the bottom. At scale 2 and
// drawable height 1440, window point (100, 50) becomes (200, 1340).
glm::vec2 SdlInput::FromWindow(const int x, const int y) const {
    return {static_cast<float>(x) * m_scaleX, static_cast<float>(m_drawableHeight) - static_cast<float>(y) * m_scaleY};
}

// SDL gives finger positions as shares of the window from the top left: (0.25, 0.25) on 1000x800
// becomes (250, 600).
glm::vec2 SdlInput::FromNormalized(const float x, const float y) const {
    return {x * static_cast<float>(m_drawableWidth), (1.0f - y) * static_cast<float>(m_drawableHeight)};
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEMOTION:
            // SDL also sends mouse events made up from touches; taking them would count a finger
            // twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            m_input.SetMousePosition(FromWindow(event.motion.x, event.motion.y));
            if (m_mouseTouch) m_input.MoveTouch(0, FromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                m_input.Scroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: m_input.TypeText(event.text.text); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        default: break;
    }
    return true;
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;  // a finger, already seen as a touch
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 position = FromWindow(button.x, button.y);
    m_input.SetMousePosition(position);
    // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
    // middle as 2. Other buttons only update the position.
    const int index = button.button == SDL_BUTTON_LEFT ? 0 : button.button == SDL_BUTTON_RIGHT ? 1 : button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (index < 0) return;
    m_input.SetMouseButton(index, down);
    if (index != 0) return;
    // Touch 0 may already belong to a finger; the press is then a mouse button alone, and its
    // release finds m_mouseTouch unset and ends no touch.
    if (down && !m_mouseTouch && !m_fingerDown[0]) {
        m_mouseTouch = true;
        m_input.BeginTouch(0, position);
    } else if (!down && m_mouseTouch) {
        m_mouseTouch = false;
        // Ends the touch where the button was released, even if no motion event reported that
        // point.
        m_input.MoveTouch(0, position);
        m_input.EndTouch(0);
    }
}

// Finds the touch id held by a finger, or claims the lowest free one when asked; -1 when there is
// none. Ids stay put while a finger is down: if fingers A and B hold 0 and 1 and A lifts, the next
// finger gets 0 and B keeps 1. An entry of m_fingers counts only while its m_fingerDown is set.
int SdlInput::FingerSlot(const SDL_FingerID finger, const bool claim) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (m_fingerDown[static_cast<std::size_t>(i)] && m_fingers[static_cast<std::size_t>(i)] == finger) return i;
    }
    if (!claim) return -1;
    // Slot 0 is passed over while the mouse is using touch 0.
    for (int i = m_mouseTouch ? 1 : 0; i < kMaxFingers; ++i) {
        if (!m_fingerDown[static_cast<std::size_t>(i)]) {
            m_fingerDown[static_cast<std::size_t>(i)] = true;
            m_fingers[static_cast<std::size_t>(i)] = finger;
            return i;
        }
    }
    return -1;
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    const glm::vec2 position = FromNormalized(finger.x, finger.y);
    const int slot = FingerSlot(finger.fingerId, finger.type == SDL_FINGERDOWN);
    // A finger that found no free slot when it went down is ignored until it lifts, since its
    // later events find no slot either.
    if (slot < 0) return;
    if (finger.type == SDL_FINGERDOWN) {
        m_input.BeginTouch(slot, position);
    } else if (finger.type == SDL_FINGERMOTION) {
        m_input.MoveTouch(slot, position);
    } else {
        m_input.MoveTouch(slot, position);
        m_input.EndTouch(slot);
        // Freed only after the touch has ended, so the id can go to another finger.
        m_fingerDown[static_cast<std::size_t>(slot)] = false;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    // Auto-repeat would otherwise press the key again, and start further swipes, while it is held.
    if (key.repeat != 0) return;
    const bool down = key.type == SDL_KEYDOWN;
    const KeyCode code = ToKeyCode(key.keysym.sym);
    if (code != KeyCode::None) m_input.SetKey(code, down);
    // Q and E stand in for tilting the device left and right.
    if (code == KeyCode::Q || code == KeyCode::E) {
        m_tilt = down ? (code == KeyCode::Q ? -1 : 1) : 0;
        // Holding E gives (0.5, -1, 0), holding Q gives (-0.5, -1, 0), and letting go gives the
        // level vector.
        m_input.SetAcceleration(kLevel + glm::vec3(kTiltG * static_cast<float>(m_tilt), 0.0f, 0.0f));
    }
    if (down && code == KeyCode::R) {
        m_turned = !m_turned;
        ReportOrientation();
    }
    if (down) SwipeByKey(code);
}

// The input holds a touch's later events while it is beginning, so the three events fed at
// once become a touch that begins on one frame and moves and lifts on the next; a second
// press queues behind.
void SdlInput::SwipeByKey(const KeyCode code) {
    const glm::vec2 direction = KeySwipeDirection(code);
    if (direction == glm::vec2(0.0f)) return;
    const glm::vec2 centre(static_cast<float>(m_drawableWidth) * 0.5f, static_cast<float>(m_drawableHeight) * 0.5f);
    // Measured by height for sideways swipes too, so each direction travels equally far: 180
    // pixels on a 1280x720 drawable, so an upward swipe runs from (640, 360) to (640, 540).
    const float travel = kKeySwipeScreenShare * static_cast<float>(m_drawableHeight);
    m_input.BeginTouch(kKeySwipeTouch, centre);
    m_input.MoveTouch(kKeySwipeTouch, centre + direction * travel);
    m_input.EndTouch(kKeySwipeTouch);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        // A window in the background is an app in the background: focus, then pause.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_world.SendApplicationFocus(false);
            m_world.SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The reverse of the order on losing focus, so the two pairs of calls nest.
            m_world.SendApplicationPause(false);
            m_world.SendApplicationFocus(true);
            break;
        default: break;
    }
}

KeyCode SdlInput::ToKeyCode(const SDL_Keycode key) {
    // Letters and digits are cast straight across, which relies on KeyCode giving them the same
    // numbers as SDL. The rest are mapped one by one, and an unmapped key becomes None, which
    // HandleKey does not pass on.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return KeyCode::None;
    }
}

}  // namespace engine
