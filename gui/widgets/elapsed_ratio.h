#pragma once

#include <algorithm>

// How far a timed step of `duration` seconds is after `elapsed` seconds, at most 1; a step
// without length is done at once.
inline float ElapsedRatio(const double elapsed, const float duration) {
    if (!(duration > 0.0f)) return 1.0f;
    return std::min(static_cast<float>(elapsed / duration), 1.0f);
}
