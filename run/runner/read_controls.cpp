/*
 * Turns screen touches into runner gestures. Update feeds each touch to Began, Ended and
 * SwipeTest, which share a single start point and a single double-tap timer; a recognised gesture
 * goes to Fire, which checks it against the allowed mask and calls the bound listener. The static
 * mask functions work through the reader that Start registers.
 */
#include "run/runner/read_controls.h"

#include <cmath>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "run/rules/game_rules.h"
#include "run/rules/rules_texts.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"

namespace {

using InputFlag = ReadControls::InputFlag;

bool Has(const InputFlag mask, const InputFlag gesture) {
    return (static_cast<int>(mask) & static_cast<int>(gesture)) != 0;
}

std::string SetInputCheckLine(const InputFlag mask) {
    return engine::FormatText(RulesTexts::kSetInputCheckLog, {std::to_string(static_cast<int>(mask))});
}

// The input set on the runner, else the listener the rules added to the runner's object tree.
InputListener* ListenerOf(const ZorvikCharacter& runner) {
    if (InputListener* input = runner.input()) return input;
    return runner.gameObject().GetComponentInChildren<InputListener>();
}

}  // namespace

void ReadControls::Describe(engine::TypeBuilder<ReadControls>& type) {
    type.Field("MinTouchDesplazamiento", &ReadControls::MinTouchDesplazamiento)
        .Field("MaxTouchDoubleTapTimer", &ReadControls::MaxTouchDoubleTapTimer);
}

ReadControls::InputFlag ReadControls::InputCheck() {
    const ReadControls* reader = engine::SceneService<ReadControls>::Current();
    // Without a registered reader every gesture counts as allowed, and SetInputCheck has no
    // effect.
    return reader ? reader->_InputChecked : kAllGestures;
}

void ReadControls::SetInputCheck(const InputFlag mask) {
    ReadControls* reader = engine::SceneService<ReadControls>::Current();
    if (!reader) return;
    engine::Log::Info(SetInputCheckLine(mask));
    reader->_InputChecked = mask;
    // Forgets the touch in progress, so a swipe begun under the old mask cannot fire under the new
    // one.
    reader->ResetTouchState();
    reader->_firstX = 0.0f;
    reader->_firstY = 0.0f;
}

void ReadControls::OnPointerBegan(const glm::vec3 position) { Began({position.x, position.y}); }

void ReadControls::Start() {
    engine::SceneService<ReadControls>::Register(*this);
    BindCurrentRunner();
    ResetTouchState();
}

void ReadControls::BindCurrentRunner() {
    const GameRules* rules = GameRules::current();
    const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    m_inputListener = runner ? ListenerOf(*runner) : nullptr;
}

void ReadControls::Update() {
    // A race makes its runners after the scene has started: bind the local one once it exists.
    if (!m_inputListener) BindCurrentRunner();
    // Binding goes on above even while no gesture is allowed.
    if (_InputChecked == InputFlag::None) return;
    // A timer other than 0 means a first tap is waiting. It may dip below 0 for one frame, in
    // which a second tap still counts.
    if (_doubleTapTimer > 0.0f) {
        _doubleTapTimer -= engine::Time::deltaTime();
    } else {
        _doubleTapTimer = 0.0f;
    }
    const auto touches = engine::Input::Current().touches();
    // As the start point is shared, when several touches begin in one frame the one nearest the
    // front of the list keeps it.
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        if (touch->phase == engine::TouchPhase::Began) Began(touch->position);
        if (touch->phase == engine::TouchPhase::Ended) Ended(touch->position);
        SwipeTest(touch->position);
    }
}

void ReadControls::ResetTouchState() {
    _doubleTapTimer = 0.0f;
    _doubleTapAvailable = true;
    _firstTouched = false;
}

void ReadControls::Began(const glm::vec2 position) {
    _firstX = position.x;
    _firstY = position.y;
    _firstTouched = true;
}

void ReadControls::Ended(const glm::vec2 position) {
    // Down if this touch has already fired as a swipe, so that lifting the finger is not taken for
    // a tap.
    if (_doubleTapAvailable) {
        if (_doubleTapTimer != 0.0f) {
            _doubleTapTimer = 0.0f;
            Fire(InputFlag::DoubleTap);
        } else {
            _doubleTapTimer = MaxTouchDoubleTapTimer;
        }
    }
    _doubleTapAvailable = true;
    // Catches a swipe that passes the minimum distance only at the lift, and so must run before
    // _firstTouched is cleared.
    SwipeTest(position);
    _firstTouched = false;
}

void ReadControls::SwipeTest(const glm::vec2 position) {
    if (!_firstTouched) return;
    const glm::vec2 start{_firstX, _firstY};
    if (engine::Distance(start, position) <= static_cast<float>(MinTouchDesplazamiento)) return;
    _doubleTapAvailable = false;
    // Ends the test for this touch: a swipe fires while the finger is still down, and only once
    // until the next Began.
    _firstTouched = false;
    const glm::vec2 travel = position - start;
    // The longer axis decides: travel (40, -30) is Right. A tie counts as vertical, so (30, 30) is
    // Up.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        Fire(travel.x > 0.0f ? InputFlag::Right : InputFlag::Left);
    } else {
        Fire(travel.y > 0.0f ? InputFlag::Up : InputFlag::Down);
    }
}

void ReadControls::Fire(const InputFlag gesture) const {
    InputListener* listener = m_inputListener.Get();
    // The mask is applied only here, so a disallowed swipe still uses up its touch.
    if (!listener || !Has(_InputChecked, gesture)) return;
    switch (gesture) {
        case InputFlag::Left: listener->MoveLeft(); break;
        case InputFlag::Right: listener->MoveRight(); break;
        case InputFlag::Up: listener->Jump(); break;
        case InputFlag::Down: listener->Crouch(); break;
        case InputFlag::DoubleTap: listener->UseBoard(); break;
        case InputFlag::None: break;
    }
}
