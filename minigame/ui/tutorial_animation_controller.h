#pragma once

#include "engine/core/component.h"

namespace Zorvik::MiniGame {

// The tutorial's pointing animation over the directions the player may choose.
class TutorialAnimationController : public engine::Component {
public:
    virtual void Show(bool left, bool right, bool up, bool down) = 0;
    virtual void Hide() = 0;
};

}  // namespace Zorvik::MiniGame
