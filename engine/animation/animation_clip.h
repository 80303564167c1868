#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_wrap_mode.h"
#include "engine/math/animation_curve.h"
#include "engine/resources/asset.h"

namespace engine {

class GameObject;

// One animated value of a clip: a curve bound to a property of the object at `path` below the
// animated root ("" the root itself). Properties are "localPosition.x|y|z", "localScale.x|y|z",
// "localEulerAngles.x|y|z", "gameObject.active" (shown above 0.5), or "<ComponentType>.<field>"
// for a registered float or bool field (a bool reads true above 0.5), for example
// "CanvasGroup.alpha", or "<ComponentType>.<field>.r|g|b|a" for one channel of a registered
// colour field.
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// A legacy clip: a timeline of values. Headless, sampling writes the values into the bound
// properties; nothing is drawn.
//
// The data file is JSON: {"name": "Open", "length": 0.5, "wrapMode": "once",
// "curves": [{"path": "Panel", "property": "localScale.x", "keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}]}.
// "name" defaults to the file name, "length" to the last key's time, "wrapMode" ("once",
// "loop", "pingpong", "clampforever") to once.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, std::vector<ClipCurve> curves,
                  AnimationWrapMode wrapMode = AnimationWrapMode::Once);

    static std::unique_ptr<AnimationClip> FromText(const std::string& path, std::string text);

    float length() const { return m_length; }
    AnimationWrapMode wrapMode() const { return m_wrapMode; }
    const std::vector<ClipCurve>& curves() const { return m_curves; }

    // Writes the pose at `time` seconds into the properties below `root`; curves whose object or
    // property does not exist are skipped. `time` is used as given (no wrapping).
    void SampleAnimation(GameObject& root, float time) const;
    // The value of curve `index` at `time`; 0 for an index out of range.
    float Evaluate(std::size_t index, float time) const;

private:
    float m_length = 0.0f;
    AnimationWrapMode m_wrapMode = AnimationWrapMode::Once;
    std::vector<ClipCurve> m_curves;
};

}  // namespace engine
