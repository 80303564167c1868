#pragma once

namespace engine {

// Implemented by components on an animator's object that take part in its inverse-kinematics
// pass: the animator calls OnAnimatorIK once per step for every layer with "ikPass" on, after
// the layer's state has advanced.
class IAnimatorIKReceiver {
public:
    virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
    ~IAnimatorIKReceiver() = default;
};

}  // namespace engine
