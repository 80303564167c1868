#pragma once

#include "engine/core/routine.h"

namespace ZK::UI {

// A button of the missions map: a level or a station.
class IButtonSelectLevel {
public:
    virtual ~IButtonSelectLevel() = default;

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    // The click without the screen's input check.
    virtual void OnForceClick() = 0;
    virtual void Unlock() = 0;
    virtual int GetSiblingIndex() const = 0;
    // The completion animation; an empty handle when the button has none.
    virtual engine::Coroutine AnimateComplete() = 0;
    virtual engine::Coroutine AnimateUnlock() = 0;
};

}  // namespace ZK::UI
