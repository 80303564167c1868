/*
 * Turns JSON text into a clip of curves and writes the values of those curves into a tree of game
 * objects. FromText checks the data as it reads and gives up on the first bad entry, so a clip is
 * either complete or null. SampleAnimation then walks the curves, finds the object each one names,
 * and passes the evaluated number to Apply, which picks a transform axis, the active flag or a
 * component field from the property text. That text is resolved again at each sampling and nothing
 * is cached, so objects and components may come and go between calls. A property that resolves to
 * nothing is passed over without a log entry.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/resources/json_text.h"

namespace engine {
namespace {

// Default has no entry here, so a data file cannot ask for it by name. The comparison in FromText
// is exact, including letter case.
constexpr std::array<std::pair<AnimationWrapMode, std::string_view>, 4> kWrapNames = {{
    {AnimationWrapMode::Once, "once"},
    {AnimationWrapMode::Loop, "loop"},
    {AnimationWrapMode::PingPong, "pingpong"},
    {AnimationWrapMode::ClampForever, "clampforever"},
}};

// Returns the null clip itself, so a failed check in FromText can log and leave in one statement.
std::unique_ptr<AnimationClip> Reject(const std::string& path, std::string_view reason) {
    Log::Error("AnimationClip " + path + ": " + std::string(reason));
    return nullptr;
}

std::optional<ClipCurve> ParseCurve(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    // A missing "path" is allowed and becomes the empty string, which SampleAnimation takes as the
    // root. A "path" that is present but not text fails the curve, and with it the whole clip.
    const auto path = json.find("path");
    const auto property = json.find("property");
    const auto curve = json.find("curve");
    if (property == json.end() || !property->is_string() || curve == json.end()) return std::nullopt;
    if (path != json.end() && !path->is_string()) return std::nullopt;
    std::optional<AnimationCurve> parsed = AnimationCurve::FromJson(*curve);
    if (!parsed) return std::nullopt;
    return ClipCurve{path != json.end() ? path->get<std::string>() : std::string(), property->get<std::string>(),
                     std::move(*parsed)};
}

// "<ComponentType>.<colour field>" and a channel "r", "g", "b" or "a": writes `value` into
// that channel of the registered colour field.
void ApplyColourChannel(GameObject& target, const std::string_view owner, const std::string_view channel,
                        const float value) {
    // The order of these letters must match the order of the pointers in `channels` below, because
    // the position found here is used as the index there.
    static constexpr std::string_view kChannels = "rgba";
    const std::size_t dot = owner.rfind('.');
    // The size test comes first because front() needs a non-empty view; it also turns away longer
    // members such as "rg".
    const std::size_t index = channel.size() == 1 ? kChannels.find(channel.front()) : std::string_view::npos;
    if (dot == std::string_view::npos || index == std::string_view::npos) return;
    Component* const component = target.GetComponent(owner.substr(0, dot));
    const TypeInfo* const type = component ? component->typeInfo() : nullptr;
    const FieldInfo* const field = type ? type->FindField(owner.substr(dot + 1)) : nullptr;
    // The type name is checked before the any_cast below, which throws when the stored type is not
    // Color.
    if (!field || field->typeName != "color" || !field->get) return;
    // The field is read and written as a whole colour, so the current value is fetched first to
    // keep the other three channels. With (1, 1, 1, 1), channel "a" and value 0.5, the field ends
    // up as (1, 1, 1, 0.5).
    Color colour = std::any_cast<Color>(field->get(*component));
    std::array<float*, 4> channels = {&colour.r, &colour.g, &colour.b, &colour.a};
    *channels[index] = value;
    field->set(*component, std::any(colour));
}

// Writes `value` into a transform property or a registered component field of `target`.
void Apply(GameObject& target, std::string_view property, const float value) {
    // The split is at the last dot, so "localScale.x" gives "localScale" and "x", while
    // "Image.tint.r" gives "Image.tint" and "r". The second form is sorted out by
    // ApplyColourChannel.
    const std::size_t dot = property.rfind('.');
    if (dot == std::string_view::npos) return;
    const std::string_view owner = property.substr(0, dot);
    const std::string_view member = property.substr(dot + 1);
    Transform& transform = target.transform();
    const int axis = member == "x" ? 0 : member == "y" ? 1 : member == "z" ? 2 : -1;
    // Both the axis and the owner must match. A component field that happens to be called "x" has
    // another owner and falls through to the component lookup below.
    if (axis >= 0 && (owner == "localPosition" || owner == "localScale" || owner == "localEulerAngles")) {
        if (owner == "localPosition") {
            // One curve drives one axis, so the vector is read back first and the other two axes
            // keep what they had, including values just written by earlier curves of the same
            // sampling.
            glm::vec3 position = transform.localPosition();
            position[axis] = value;
            transform.SetLocalPosition(position);
        } else if (owner == "localScale") {
            glm::vec3 scale = transform.localScale();
            scale[axis] = value;
            transform.SetLocalScale(scale);
        } else {
            glm::vec3 angles = transform.localEulerAngles();
            angles[axis] = value;
            transform.SetLocalEulerAngles(angles);
        }
        return;
    }
    if (owner == "gameObject" && member == "active") {
        const bool active = value > 0.5f;
        // Sampling runs repeatedly with the same value, so SetActive is called only when the state
        // really changes.
        if (target.activeSelf() != active) target.SetActive(active);
        return;
    }
    Component* const component = target.GetComponent(owner);
    const TypeInfo* const type = component ? component->typeInfo() : nullptr;
    const FieldInfo* const field = type ? type->FindField(member) : nullptr;
    // For a colour channel the owner still holds "<type>.<field>", so the lookup by component type
    // is expected to miss and the longer form is tried next. A plain misspelt property takes this
    // way too and ends there without effect.
    if (!field) {
        ApplyColourChannel(target, owner, member, value);
        return;
    }
    // The std::any must carry the type the field is registered with, hence one branch for each
    // type. Fields of other types are left untouched.
    if (field->typeName == "bool") {
        field->set(*component, std::any(value > 0.5f));
    } else if (field->typeName == "float") {
        field->set(*component, std::any(value));
    }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, const float length, std::vector<ClipCurve> curves,
                             const AnimationWrapMode wrapMode)
    : m_length(length), m_wrapMode(wrapMode), m_curves(std::move(curves)) {
    SetName(name);
}

std::unique_ptr<AnimationClip> AnimationClip::FromText(const std::string& path, std::string text) {
    const std::optional<Json> root = ParseJsonText(path, text);
    if (!root) return nullptr;
    if (!root->is_object()) return Reject(path, "expected an object");
    std::vector<ClipCurve> curves;
    if (const auto list = root->find("curves"); list != root->end()) {
        if (!list->is_array()) return Reject(path, "\"curves\" must be a list");
        for (const Json& entry : *list) {
            std::optional<ClipCurve> curve = ParseCurve(entry);
            // One bad curve rejects the clip instead of being dropped, so no clip plays with a
            // part of its motion missing.
            if (!curve) return Reject(path, "a curve needs \"property\", \"curve\" and an optional text \"path\"");
            curves.push_back(std::move(*curve));
        }
    }
    // The default length is the latest final key over the curves: with last keys at 0.5 and 1.2
    // the clip lasts 1.2 seconds. Curves without keys are skipped because back() needs an element,
    // and a clip without curves gets 0.
    float length = 0.0f;
    for (const ClipCurve& curve : curves) {
        if (!curve.curve.keys().empty()) length = std::max(length, curve.curve.keys().back().time);
    }
    if (const auto given = root->find("length"); given != root->end()) {
        // The order matters, since the value may be read as a double only once it is known to be a
        // number. A given length replaces the derived one even when it is shorter than the keys.
        if (!given->is_number() || !std::isfinite(given->get<double>()) || given->get<double>() < 0.0) {
            return Reject(path, "\"length\" must be a number of seconds, 0 or more");
        }
        length = given->get<float>();
    }
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    if (const auto given = root->find("wrapMode"); given != root->end()) {
        const auto named = std::find_if(kWrapNames.begin(), kWrapNames.end(), [&given](const auto& entry) {
            // A value that is not text matches no entry, so it ends in the same error as an
            // unknown name.
            return given->is_string() && given->template get<std::string>() == entry.second;
        });
        if (named == kWrapNames.end()) return Reject(path, "\"wrapMode\" must be once, loop, pingpong or clampforever");
        wrapMode = named->first;
    }
    // The default name keeps the extension: "ui/open.anim" gives "open.anim".
    std::string name = std::filesystem::path(path).filename().string();
    if (const auto given = root->find("name"); given != root->end()) {
        if (!given->is_string()) return Reject(path, "\"name\" must be a text");
        name = given->get<std::string>();
    }
    return std::make_unique<AnimationClip>(std::move(name), length, std::move(curves), wrapMode);
}

void AnimationClip::SampleAnimation(GameObject& root, const float time) const {
    for (const ClipCurve& curve : m_curves) {
        // An empty path is answered here without a search. Find starts at the root's transform, so
        // paths are relative to the object being animated.
        Transform* const target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (target) Apply(target->gameObject(), curve.property, curve.curve.Evaluate(time));
    }
}

float AnimationClip::Evaluate(const std::size_t index, const float time) const {
    return index < m_curves.size() ? m_curves[index].curve.Evaluate(time) : 0.0f;
}

}  // namespace engine
