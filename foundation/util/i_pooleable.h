#pragma once

// A pool-aware behaviour of a pooled instance: it is told when its instance is taken from the
// pool and when it is given back, and shows or hides the instance itself.
class IPooleable {
public:
    virtual void OnPoolActivate() = 0;
    virtual void OnPoolDeactivate() = 0;

protected:
    ~IPooleable() = default;
};
