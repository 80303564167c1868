#pragma once

#include <string_view>

// What the runner's sounds read of the runner's animator: the integer parameter that the rig
// writes with the chosen animation variant, and the weights of the animator's layers.
class ICharacterAnimator {
public:
    // The integer parameter holding the id of the slide (or jump, lane switch) animation drawn.
    static constexpr std::string_view kAnimationIdParameter = "animationId";

    virtual int GetInteger(std::string_view name) const = 0;
    virtual float GetLayerWeight(int layerIndex) const = 0;

protected:
    ~ICharacterAnimator() = default;
};
