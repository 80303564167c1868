#pragma once

#include <cstdint>

#include "engine/backend/backend.h"
#include "engine/backend/frame_clock.h"

namespace engine {

// No window, no sound card: fixed frames of the world's frame delta (1/60 s), audio recorded by
// the world's audio recorder, input only as tests feed it. A seed reproduces the run to the bit.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(std::int32_t seed);

    // Steps `frames` frames (none when not positive); always 0.
    int Run(int frames) override;

    // Steps frames paced on `clock` at the world's target frame rate (60 while none is set),
    // each as long as the real time it took, until the world quits; returns the world's exit
    // code.
    int RunUntilQuit(FrameClock& clock);
};

}  // namespace engine
