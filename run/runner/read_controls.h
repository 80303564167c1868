#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class InputListener;

// Reads the screen's touches in a run: a finger that travels far enough is a swipe (left,
// right, jump, crouch), two quick taps are a double tap (the board). Each gesture reaches the
// runner's input listener only while its bit is in the mask, which track sections change
// through InputCheck.
class ReadControls : public engine::Component {
    ENGINE_COMPONENT(ReadControls)
public:
    // Bits of the gesture mask.
    enum class InputFlag : int {
        None = 0,
        Left = 2,
        Right = 4,
        Up = 8,
        Down = 16,
        DoubleTap = 32,
    };
    static constexpr InputFlag kAllGestures = static_cast<InputFlag>(62);

    static void Describe(engine::TypeBuilder<ReadControls>& type);

    // The reader's mask; every gesture while no reader exists.
    static InputFlag InputCheck();
    // Only with a reader: logs, stores the mask and forgets the touch being tracked.
    static void SetInputCheck(InputFlag mask);

    // Starts tracking a touch at that screen position, as a touch that begins.
    void OnPointerBegan(glm::vec3 position);
    void ReadKeyboard() {}

    // Registers the reader and binds the current rules' runner's listener.
    void Start() override;
    // Binds the runner first when it came after the start (or its listener went).
    void Update() override;

private:
    void BindCurrentRunner();
    void ResetTouchState();
    void Began(glm::vec2 position);
    void Ended(glm::vec2 position);
    void SwipeTest(glm::vec2 position);
    void Fire(InputFlag gesture) const;

    int MinTouchDesplazamiento = 50;
    float MaxTouchDoubleTapTimer = 0.5f;
    float _firstX = 0.0f;
    float _firstY = 0.0f;
    float _doubleTapTimer = 0.0f;
    bool _doubleTapAvailable = true;
    bool _firstTouched = false;
    engine::Ref<InputListener> m_inputListener;
    InputFlag _InputChecked = kAllGestures;
};
