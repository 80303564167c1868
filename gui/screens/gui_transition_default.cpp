/*
 * Show and hide alike just run the callback and return an empty handle.
 */
#include "gui/screens/gui_transition_default.h"

namespace UI {

engine::Coroutine GUITransitionDefault::BeginTransition(bool /*activeState*/, Action callback) {
    if (callback) callback();
    return {};
}

}  // namespace UI
