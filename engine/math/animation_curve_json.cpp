/*
 * Reads and writes an AnimationCurve as a JSON object holding an array of four-number keys and two
 * optional wrap names. Reading checks the whole object before it builds the curve, so a caller
 * gets either a complete curve or nullopt, with a logged warning for what was refused. Writing
 * uses the same member names, wrap names and field order, which keeps the two directions in step.
 */
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/math/animation_curve.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kKeys = "keys";
constexpr std::string_view kPreWrap = "preWrap";
constexpr std::string_view kPostWrap = "postWrap";

// Searched by value when writing and by name when reading. The first entry is also WrapName's
// fallback, so its position matters.
constexpr std::array<std::pair<WrapMode, std::string_view>, 3> kWrapNames = {{
    {WrapMode::Clamp, "clamp"},
    {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingpong"},
}};

// The nullopt converts to an empty optional of whatever type the caller returns, so one helper
// fits parsers with different results.
std::nullopt_t Reject(std::string_view reason) {
    Log::Warning("AnimationCurve: " + std::string(reason));
    return std::nullopt;
}

std::string_view WrapName(WrapMode mode) {
    for (const auto& [value, name] : kWrapNames) {
        if (value == mode) return name;
    }
    return kWrapNames.front().second;
}

std::optional<WrapMode> ParseWrap(const Json& json, std::string_view member) {
    const auto found = json.find(member);
    // An absent member means Clamp, but a present one must match a name exactly: "Loop" or a
    // number is rejected.
    if (found == json.end()) return WrapMode::Clamp;
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        for (const auto& [value, name] : kWrapNames) {
            if (name == text) return value;
        }
    }
    return Reject(std::string(member) + " must be \"clamp\", \"loop\" or \"pingpong\"");
}

std::optional<float> ParseFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but lies outside float's range.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<Keyframe> ParseKey(const Json& json) {
    if (!json.is_array() || json.size() != 4) return Reject("a key must be [time, value, inTangent, outTangent]");
    std::array<float, 4> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<float> field = ParseFloat(json[i]);
        if (!field) return Reject("key fields must be finite numbers within float range");
        fields[i] = *field;
    }
    return Keyframe{fields[0], fields[1], fields[2], fields[3]};
}

std::optional<std::vector<Keyframe>> ParseKeys(const Json& json) {
    const auto found = json.find(kKeys);
    if (found == json.end() || !found->is_array()) return Reject("\"keys\" must be an array");
    std::vector<Keyframe> keys;
    keys.reserve(found->size());
    for (const Json& item : *found) {
        const std::optional<Keyframe> key = ParseKey(item);
        if (!key) return std::nullopt;
        // Equal times fail too, so 0, 1, 1 is refused at the third key.
        if (!keys.empty() && key->time <= keys.back().time) return Reject("key times must strictly increase");
        keys.push_back(*key);
    }
    return keys;
}

}  // namespace

std::optional<AnimationCurve> AnimationCurve::FromJson(const Json& json) {
    if (!json.is_object()) return Reject("expected an object");
    for (const auto& item : json.items()) {
        const std::string& member = item.key();
        // Refusing unknown members reports a misspelt "prewrap" instead of quietly reading it as
        // Clamp.
        if (member != kKeys && member != kPreWrap && member != kPostWrap) return Reject("unknown member " + member);
    }
    std::optional<std::vector<Keyframe>> keys = ParseKeys(json);
    const std::optional<WrapMode> preWrap = ParseWrap(json, kPreWrap);
    const std::optional<WrapMode> postWrap = ParseWrap(json, kPostWrap);
    // All three parsers have run by now, so a single call can warn about the keys and both wrap
    // modes.
    if (!keys || !preWrap || !postWrap) return std::nullopt;

    AnimationCurve curve(std::move(*keys));
    curve.SetPreWrapMode(*preWrap);
    curve.SetPostWrapMode(*postWrap);
    return curve;
}

Json AnimationCurve::ToJson() const {
    Json keys = Json::array();
    for (const Keyframe& key : m_keys) {
        keys.push_back(Json::array({key.time, key.value, key.inTangent, key.outTangent}));
    }
    // Each inner pair starts with a string, so nlohmann builds an object, and ordered_json keeps
    // the members in this order.
    return Json{{kKeys, std::move(keys)}, {kPreWrap, WrapName(m_preWrap)}, {kPostWrap, WrapName(m_postWrap)}};
}

}  // namespace engine
