#pragma once

#include "engine/animation/animator_controller.h"

namespace ZK {

// One animator parameter's value as kept across a rebind.
struct AnimatorParameterInfo {
    int hash = 0;
    engine::AnimatorParameterType type = engine::AnimatorParameterType::Float;
    int i = 0;
    bool b = false;
    float f = 0.0f;
};

}  // namespace ZK
