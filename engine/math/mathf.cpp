/*
 * Implements the scalar helpers that are not constexpr in the header. PingPong and the angle
 * functions build on Repeat, and the int conversions round as floats before one shared saturating
 * cast.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {
namespace {

// A float outside int's range (or NaN) would be undefined behaviour to cast; saturate instead.
int ToIntSaturated(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483648.0f;  // 2^31
    // The bounds are uneven because -2^31 fits in an int and 2^31 does not.
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Floor wraps negatives upward: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches rounding that
    // lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // PingPong(4, 3): Repeat(4, 6) is 4, and 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

float Round(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction < 0.5f) return floor;
    if (fraction > 0.5f) return floor + 1.0f;
    // An exact tie goes to the even neighbour: 2.5 stays at 2, 3.5 goes up to 4.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float value) { return ToIntSaturated(Round(value)); }
int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }

bool Approximately(float a, float b) {
    // The absolute part keeps the tolerance above zero when both values are 0, where the strict
    // comparison would otherwise fail.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
    return std::abs(b - a) < tolerance;
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly 180 stays
    // positive.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace engine::Mathf
