/*
 * Steps the world without a window, either a given number of fixed frames or in real time until it
 * quits.
 */
#include "engine/backend/headless_backend.h"

#include "engine/core/world.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const std::int32_t seed) : Backend(seed) {}

namespace {

constexpr int kDefaultFrameRate = 60;

}  // namespace

int HeadlessBackend::Run(const int frames) {
    world().StepFrames(frames);
    return 0;
}

int HeadlessBackend::RunUntilQuit(FrameClock& clock) {
    World& world = this->world();
    double last = clock.Now();
    while (!world.quitting()) {
        const int target = world.time().targetFrameRate;
        clock.SleepUntil(last + 1.0 / (target > 0 ? target : kDefaultFrameRate));
        // Read after the wait, so the step covers both the sleep and the previous frame's work; a
        // late frame gives one longer step.
        const double now = clock.Now();
        world.Step(now - last);
        last = now;
    }
    return world.exitCode();
}

}  // namespace engine
