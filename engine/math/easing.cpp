/*
 * Derives most easing curves from one written-out form per family: Mirror turns an ease-in into
 * its ease-out or back, and InThenOut joins the two at the middle. The sine curves are written
 * directly, while elastic and bounce start from the ease-out. Apart from OutElastic, which pins
 * its ends, inputs outside 0..1 are not clamped.
 */
#include "engine/math/easing.h"

#include <cmath>
#include <numbers>

namespace engine::Easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The usual back overshoot, about 10 %.
constexpr float kBack = 1.70158f;

using Ease = float (*)(float);

// The mirror image of an ease-in is the matching ease-out, and the reverse.
float Mirror(Ease ease, float t) { return 1.0f - ease(1.0f - t); }

// First half eases in, second half eases out, each over half the range.
float InThenOut(Ease in, float t) {
    // For InQuad at t = 0.75, Mirror gets 0.5 and returns 0.75, so the result is 0.5 + 0.375 =
    // 0.875. The halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 0.5f + 0.5f * Mirror(in, 2.0f * t - 1.0f);
}

}  // namespace

float Linear(float t) { return t; }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return Mirror(InQuad, t); }
float InOutQuad(float t) { return InThenOut(InQuad, t); }

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return Mirror(InCubic, t); }
float InOutCubic(float t) { return InThenOut(InCubic, t); }

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return 0.5f * (1.0f - std::cos(t * kPi)); }

// Negative until t passes kBack / (kBack + 1), about 0.63, which is the pull back before the rise.
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float OutBack(float t) { return Mirror(InBack, t); }
float InOutBack(float t) { return InThenOut(InBack, t); }

float OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    // The formula would give about 1.0005 at t = 1, so the end is returned exactly.
    if (t >= 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}
float InElastic(float t) { return Mirror(OutElastic, t); }
float InOutElastic(float t) { return InThenOut(InElastic, t); }

float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    // Four parabolas that join at height 1: at t = 1 / 2.75 this one gives 7.5625 / 7.5625 = 1.
    // The later ones dip to 0.75, 0.9375 and 0.984375 at the centres of their spans.
    if (t < 1.0f / kSpan) return kScale * t * t;
    if (t < 2.0f / kSpan) {
        const float u = t - 1.5f / kSpan;
        return kScale * u * u + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        const float u = t - 2.25f / kSpan;
        return kScale * u * u + 0.9375f;
    }
    const float u = t - 2.625f / kSpan;
    return kScale * u * u + 0.984375f;
}
float InBounce(float t) { return Mirror(OutBounce, t); }
float InOutBounce(float t) { return InThenOut(InBounce, t); }

}  // namespace engine::Easing
