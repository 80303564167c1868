#pragma once

#include "engine/core/routine.h"
#include "gui/screens/extras.h"

namespace UI {

// Anything that can show or hide a screen. The handles are routines others can wait on; an
// empty handle, when waited on, resumes the waiter on the next frame.
class IGUITransition {
public:
    virtual ~IGUITransition() = default;

    // A show, hide or revert is running.
    virtual bool isTransition() const = 0;
    // Starts the show (activeState true) or the hide; callback runs when it ends.
    virtual engine::Coroutine BeginTransition(bool activeState, Action callback) = 0;
    // The running transition, or none.
    virtual engine::Coroutine GetTransition() const = 0;
    // Plays the running transition backwards; none when there is nothing to revert.
    virtual engine::Coroutine RevertTransition() = 0;
};

}  // namespace UI
