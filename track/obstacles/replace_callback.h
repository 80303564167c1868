#pragma once

#include <cstdint>

// When a runtime replacer swaps its placeholder: once when created, started or enabled, at
// every frame or physics step while it lives, or only when called.
enum class ReplaceCallback : std::int32_t {
    WhenCreated = 0,
    WhenStarted = 1,
    WhenEnabled = 2,
    FirstFrame = 3,
    FirstPhysicsStep = 4,
    WaitForCall = 5,
};
