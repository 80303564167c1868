#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is not used; alpha comes from the alpha keys
    float time = 0.0f;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
    }
};

// Colour over 0..1 from colour keys and alpha keys, each blended linearly between
// neighbouring keys and held beyond the first and last. Starts opaque white.
class Gradient {
public:
    Gradient();

    // Keys may come in any order; they are kept sorted by time. With no colour keys the
    // colour is white, with no alpha keys the alpha is 1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }

    // t is clamped to 0..1.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace engine
