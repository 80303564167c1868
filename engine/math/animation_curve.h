#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve does before its first key and after its last.
enum class WrapMode {
    Clamp,     // holds the end key's value
    Loop,      // repeats the keyed span
    PingPong,  // repeats it alternately forward and backward
};

// A value over time: cubic Hermite segments between keys sorted by time, at most one key
// per time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; of keys sharing a time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    // Number of keys.
    int length() const { return static_cast<int>(m_keys.size()); }
    const std::vector<Keyframe>& keys() const { return m_keys; }
    // Replaces all keys, as the constructor does.
    void SetKeys(std::vector<Keyframe> keys);
    // Returns the new key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Replaces the key at index; returns its index after re-sorting, or -1 (nothing changed)
    // when the index is out of range or another key sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    // Returns false when the index is out of range.
    bool RemoveKey(int index);

    WrapMode preWrapMode() const { return m_preWrap; }
    WrapMode postWrapMode() const { return m_postWrap; }
    void SetPreWrapMode(WrapMode mode) { m_preWrap = mode; }
    void SetPostWrapMode(WrapMode mode) { m_postWrap = mode; }

    // {"keys":[[time,value,inTangent,outTangent],...],"preWrap":"clamp","postWrap":"loop"};
    // wrap modes are "clamp", "loop" or "pingpong" and may be left out (clamp). Keys must be
    // finite floats in strictly increasing time. Anything else gives nullopt and a warning.
    static std::optional<AnimationCurve> FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    // Maps a time outside the keyed span back into it according to the wrap modes.
    float WrapTime(float time) const;
    int IndexOfTime(float time) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrap = WrapMode::Clamp;
    WrapMode m_postWrap = WrapMode::Clamp;
};

}  // namespace engine
