/*
 * Keeps colour keys and alpha keys as two separate lists and samples them independently. SetKeys,
 * which the constructor also uses, leaves both lists sorted and non-empty, and Evaluate relies on
 * that. The Blend and ValueOf overloads let one Sample template serve both key types.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {
namespace {

Color Blend(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
float Blend(float a, float b, float t) { return Mathf::Lerp(a, b, t); }

const Color& ValueOf(const GradientColorKey& key) { return key.color; }
float ValueOf(const GradientAlphaKey& key) { return key.alpha; }

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in, which decides the colour
    // on each side of a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Keys are sorted and not empty.
template <class Key>
auto Sample(const std::vector<Key>& keys, float t) {
    // Finds the first key later than t. With two keys at 0.5, t = 0.5 already takes the second
    // one's value, and the two keys blended below never share a time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Key& key) { return time < key.time; });
    if (next == keys.begin()) return ValueOf(keys.front());
    if (next == keys.end()) return ValueOf(keys.back());
    const Key& before = *(next - 1);
    return Blend(ValueOf(before), ValueOf(*next), Mathf::InverseLerp(before.time, next->time, t));
}

}  // namespace

Gradient::Gradient() {
    SetKeys({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    m_colorKeys = colorKeys.empty() ? std::vector<GradientColorKey>{{Color::white(), 0.0f}} : std::move(colorKeys);
    m_alphaKeys = alphaKeys.empty() ? std::vector<GradientAlphaKey>{{1.0f, 0.0f}} : std::move(alphaKeys);
    SortByTime(m_colorKeys);
    SortByTime(m_alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    const float clamped = Mathf::Clamp01(t);
    Color color = Sample(m_colorKeys, clamped);
    // Replaces the alpha that came along with the colour keys.
    color.a = Sample(m_alphaKeys, clamped);
    return color;
}

}  // namespace engine
