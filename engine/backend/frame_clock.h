#pragma once

namespace engine {

// The real-time clock a paced run loop reads and waits on, in seconds from any fixed origin.
// Tests pass one whose waits move its time at once.
class FrameClock {
public:
    virtual ~FrameClock() = default;

    virtual double Now() = 0;
    // Returns at `time` or later; at once when `time` has passed.
    virtual void SleepUntil(double time) = 0;
};

// The process's monotonic clock.
class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void SleepUntil(double time) override;
};

}  // namespace engine
