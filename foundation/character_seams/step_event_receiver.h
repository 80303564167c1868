#pragma once

// A component on the runner's animator object that hears the run animations' footstep event,
// with the animator layer (0, 1 or 2) of the clip that raised it.
class IStepEventReceiver {
public:
    virtual void PlayStep(int layer) = 0;

protected:
    ~IStepEventReceiver() = default;
};
