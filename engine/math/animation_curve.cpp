/*
 * Evaluates and edits a keyed curve. Every edit keeps the keys sorted with no two at the same
 * time, and the binary searches and the division in Hermite depend on that. Evaluate first maps
 * the time into the keyed span, then finds the two keys around it and blends between them.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

std::vector<Keyframe> SortedUnique(std::vector<Keyframe> keys) {
    // The sort is stable so that, of keys sharing a time, the one given first comes first and
    // survives the unique step.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
    return keys;
}

// Two keys sharing one tangent; a single key when both times are equal.
std::vector<Keyframe> TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent) {
    // A segment of zero length would divide by zero in Hermite, so only the start value is kept.
    if (timeStart == timeEnd) return {{timeStart, valueStart, 0.0f, 0.0f}};
    return {{timeStart, valueStart, tangent, tangent}, {timeEnd, valueEnd, tangent, tangent}};
}

// Tangents are slopes per unit of time, so they are scaled by the span to match s, which runs from
// 0 to 1. From (0, 0) to (2, 10), time 0.5 gives s = 0.25: flat tangents yield 1.5625, while
// tangents of 5 yield 2.5, the straight line.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value + (s3 - 2.0f * s2 + s) * span * from.outTangent +
           (-2.0f * s3 + 3.0f * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

// With keys from 1 to 3, time 4.5 loops to 2.5 and ping-pongs to 1.5.
float Wrap(WrapMode mode, float time, float first, float last) {
    switch (mode) {
        case WrapMode::Loop: return first + Mathf::Repeat(time - first, last - first);
        case WrapMode::PingPong: return first + Mathf::PingPong(time - first, last - first);
        case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(time, first, last);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(SortedUnique(std::move(keys))) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float tangent = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(TwoKeys(timeStart, valueStart, timeEnd, valueEnd, tangent));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal values with flat tangents stay constant, because the weights of the two values add up
    // to 1.
    return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve(TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f));
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;

    const float wrapped = WrapTime(time);
    // Finds the first key strictly later than the time, so a time exactly on a key starts that
    // key's segment and returns its value.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), wrapped,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    // Reached at the last key's time, which is also where clamping puts anything later.
    if (next == m_keys.end()) return m_keys.back().value;
    return Hermite(*(next - 1), *next, wrapped);
}

// Needs at least one key; Evaluate has already returned for curves with fewer than two.
float AnimationCurve::WrapTime(float time) const {
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    if (time < first) return Wrap(m_preWrap, time, first, last);
    if (time > last) return Wrap(m_postWrap, time, first, last);
    return time;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) { m_keys = SortedUnique(std::move(keys)); }

// Compares times exactly, without a tolerance, so nearly equal times count as different keys.
int AnimationCurve::IndexOfTime(float time) const {
    const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                                        [](const Keyframe& key, float t) { return key.time < t; });
    if (found == m_keys.end() || found->time != time) return -1;
    return static_cast<int>(found - m_keys.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (IndexOfTime(key.time) != -1) return -1;
    const auto position = std::lower_bound(m_keys.begin(), m_keys.end(), key, EarlierThan);
    // Keys after the insertion point move up by one, so indices held for them go stale.
    return static_cast<int>(m_keys.insert(position, key) - m_keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const int existing = IndexOfTime(key.time);
    // A key may keep its own time, which is how its value or tangents are changed in place.
    if (existing != -1 && existing != index) return -1;
    // Erased only after both checks, so a refused move changes nothing. With keys at 0, 1 and 2,
    // moving index 0 to time 1.5 returns 1.
    m_keys.erase(m_keys.begin() + index);
    return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    m_keys.erase(m_keys.begin() + index);
    return true;
}

}  // namespace engine
