/*
 * Turns JSON text into a controller whose conditions and transitions refer to parameters and
 * states by index, and answers lookups by name or hash. FromText parses the text and walks it from
 * the top down through the Read functions, which share one Reader holding the first error.
 * Parameters are read before layers, and a layer's states before its transitions, because names
 * are resolved against what has been read so far. A failure ends the walk and drops everything
 * read. The constructor then fills in the hashes and speed parameter indexes, so controllers built
 * in code get them too.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/animation/animator_hash.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {
namespace {

// Names are matched exactly, including case, so "Float" is refused as an unknown type.
constexpr std::array<std::pair<AnimatorParameterType, std::string_view>, 4> kTypeNames = {{
    {AnimatorParameterType::Float, "float"},
    {AnimatorParameterType::Int, "int"},
    {AnimatorParameterType::Bool, "bool"},
    {AnimatorParameterType::Trigger, "trigger"},
}};

constexpr std::array<std::pair<AnimatorConditionMode, std::string_view>, 6> kModeNames = {{
    {AnimatorConditionMode::If, "if"},
    {AnimatorConditionMode::IfNot, "ifNot"},
    {AnimatorConditionMode::Greater, "greater"},
    {AnimatorConditionMode::Less, "less"},
    {AnimatorConditionMode::Equals, "equals"},
    {AnimatorConditionMode::NotEqual, "notEqual"},
}};

// Reading stops at the first error, which names what is wrong.
class Reader {
public:
    // Empty until something fails; FromText logs it when the read ends invalid.
    std::string error;

    // Unlike the other readers, this one has no optional form: a missing member is an error. `out`
    // changes only on a match.
    template <class E, std::size_t N>
    bool Enum(const Json& json, std::string_view member, const std::array<std::pair<E, std::string_view>, N>& names,
              E& out) {
        const auto found = json.find(member);
        if (found == json.end() || !found->is_string()) return Fail(std::string(member) + " must be a text");
        for (const auto& [value, name] : names) {
            if (name == found->get<std::string>()) return (out = value), true;
        }
        return Fail("unknown " + std::string(member) + " \"" + found->get<std::string>() + "\"");
    }
    // An absent optional member leaves `out` untouched, so whatever the caller put there
    // beforehand serves as the default.
    bool Text(const Json& json, std::string_view member, std::string& out, bool required) {
        const auto found = json.find(member);
        if (found == json.end()) return !required || Fail(std::string(member) + " is missing");
        if (!found->is_string()) return Fail(std::string(member) + " must be a text");
        out = found->get<std::string>();
        return true;
    }
    // Absence is not an error: the field keeps its initialiser, so a state without "speed" runs at
    // 1.
    bool Number(const Json& json, std::string_view member, float& out) {
        const auto found = json.find(member);
        if (found == json.end()) return true;
        if (!found->is_number() || !std::isfinite(found->get<double>())) {
            return Fail(std::string(member) + " must be a finite number");
        }
        out = found->get<float>();
        return true;
    }
    // Hands out a pointer instead of a copy. It points into the parsed document, or at the static
    // empty list when the member is absent, so it is good only as long as the document lives.
    bool List(const Json& json, std::string_view member, const Json*& out) {
        static const Json kEmpty = Json::array();
        const auto found = json.find(member);
        if (found == json.end()) return (out = &kEmpty), true;
        if (!found->is_array()) return Fail(std::string(member) + " must be a list");
        out = &*found;
        return true;
    }
    // Returns false in every case so that callers can write `return Fail(...)` or `test ||
    // Fail(...)`. Later messages are dropped, leaving the first cause.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
};

bool ReadParameter(Reader& reader, const Json& json, AnimatorParameter& out) {
    if (!json.is_object()) return reader.Fail("a parameter must be an object");
    const Json* hashes = nullptr;
    if (!reader.Text(json, "name", out.name, true) || !reader.Enum(json, "type", kTypeNames, out.type) ||
        !reader.Number(json, "default", out.defaultValue) || !reader.List(json, "hashes", hashes)) {
        return false;
    }
    for (const Json& hash : *hashes) {
        // The hash is compared as 64 bits before it is narrowed to int. 4294967295 is therefore
        // refused, while the same bits written as -1 are accepted.
        const bool fits = hash.is_number_integer() && hash.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          hash.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return reader.Fail("the hashes of parameter " + out.name + " must be 32-bit integers");
        out.aliasHashes.push_back(hash.get<int>());
    }
    return true;
}

bool ReadFlag(Reader& reader, const Json& json, std::string_view member, bool& out) {
    const auto found = json.find(member);
    if (found == json.end()) return true;
    if (!found->is_boolean()) return reader.Fail(std::string(member) + " must be true or false");
    out = found->get<bool>();
    return true;
}

bool ReadEvent(Reader& reader, const Json& json, AnimatorStateEvent& out) {
    if (!json.is_object()) return reader.Fail("an event must be an object");
    if (!reader.Number(json, "time", out.time) || !reader.Text(json, "function", out.function, true)) return false;
    // With several arguments present the last in this order wins: {"int": 1, "string": "a"} ends
    // as a string argument. Each one present must still have the right type. A "float" may be
    // written as a whole number.
    for (const char* type : {"int", "float", "string"}) {
        const auto found = json.find(type);
        if (found == json.end()) continue;
        const bool fits = std::string_view(type) == "int"     ? found->is_number_integer()
                          : std::string_view(type) == "float" ? found->is_number()
                                                              : found->is_string();
        if (!fits) return reader.Fail("the " + std::string(type) + " argument of event " + out.function + " is malformed");
        out.argumentType = type;
        out.argument = *found;
    }
    return true;
}

bool ReadBehaviours(Reader& reader, const Json& json, AnimatorState& out) {
    const Json* behaviours = nullptr;
    if (!reader.List(json, "behaviours", behaviours)) return false;
    for (const Json& entry : *behaviours) {
        // The contains test has to come before entry["type"], because reading a missing key of a
        // const JSON object with [] is undefined.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            return reader.Fail("a behaviour needs a text \"type\"");
        }
    }
    // Copied, since the list belongs to the document that FromText drops on return. Only "type"
    // has been checked at this point.
    out.behaviours = *behaviours;
    return true;
}

bool ReadState(Reader& reader, const Json& json, AnimatorState& out) {
    if (!json.is_object()) return reader.Fail("a state must be an object");
    if (!reader.Text(json, "name", out.name, true) || !reader.Number(json, "length", out.length) ||
        !reader.Number(json, "speed", out.speed) || !reader.Text(json, "speedParameter", out.speedParameter, false) ||
        !reader.Text(json, "clip", out.clip, false) ||
        !ReadFlag(reader, json, "loop", out.loop) || !ReadBehaviours(reader, json, out)) {
        return false;
    }
    const Json* events = nullptr;
    if (!reader.List(json, "events", events)) return false;
    for (const Json& entry : *events) {
        // The element is added first and filled in place. A failure leaves it half read, which
        // does no harm because the whole result is then discarded.
        if (!ReadEvent(reader, entry, out.events.emplace_back())) return false;
    }
    // Events passed in one step are called in time order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimatorStateEvent& a, const AnimatorStateEvent& b) { return a.time < b.time; });
    // Zero passes, and is also the length of a state that gives none.
    return out.length >= 0.0f || reader.Fail("length must not be negative");
}

// Turns the parameter's name into its index, so the parameter list must be complete and keep its
// order from here on. With duplicate names the first one is taken.
bool ReadCondition(Reader& reader, const Json& json, const std::vector<AnimatorParameter>& parameters,
                   AnimatorCondition& out) {
    if (!json.is_object()) return reader.Fail("a condition must be an object");
    std::string name;
    if (!reader.Text(json, "parameter", name, true) || !reader.Enum(json, "mode", kModeNames, out.mode) ||
        !reader.Number(json, "threshold", out.threshold)) {
        return false;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return (out.parameter = static_cast<int>(i)), true;
    }
    return reader.Fail("a condition names the unknown parameter \"" + name + "\"");
}

// Records the error itself; callers only need to test for a negative result.
int StateIndex(Reader& reader, const AnimatorLayer& layer, const std::string& name) {
    const int index = layer.FindState(name);
    if (index < 0) reader.Fail("unknown state \"" + name + "\" in layer \"" + layer.name + "\"");
    return index;
}

bool ReadTransition(Reader& reader, const Json& json, const std::vector<AnimatorParameter>& parameters,
                    const AnimatorLayer& layer, AnimatorTransition& out) {
    if (!json.is_object()) return reader.Fail("a transition must be an object");
    std::string from;
    std::string to;
    if (!reader.Text(json, "from", from, true) || !reader.Text(json, "to", to, true)) return false;
    // "Any" skips the lookup and leaves `from` at kAnyState. That constant is -1, the same value a
    // failed lookup gives, so the test for a negative index is what keeps a misspelt source from
    // turning into an any-state transition.
    if (from != AnimatorController::kAnyStateName && (out.from = StateIndex(reader, layer, from)) < 0) return false;
    if ((out.to = StateIndex(reader, layer, to)) < 0) return false;
    // Tested separately because Number also succeeds when the member is absent. Without this, a
    // transition with no exit time would get one of 0 instead of staying empty.
    if (json.contains("exitTime")) {
        float exitTime = 0.0f;
        if (!reader.Number(json, "exitTime", exitTime)) return false;
        out.exitTime = exitTime;
    }
    const Json* conditions = nullptr;
    if (!reader.List(json, "conditions", conditions)) return false;
    for (const Json& entry : *conditions) {
        if (!ReadCondition(reader, entry, parameters, out.conditions.emplace_back())) return false;
    }
    return true;
}

bool ReadLayer(Reader& reader, const Json& json, const std::vector<AnimatorParameter>& parameters, AnimatorLayer& out) {
    if (!json.is_object()) return reader.Fail("a layer must be an object");
    const Json* states = nullptr;
    const Json* transitions = nullptr;
    if (!reader.Text(json, "name", out.name, false) || !reader.Number(json, "weight", out.weight) ||
        !ReadFlag(reader, json, "ikPass", out.ikPass) || !reader.List(json, "states", states) ||
        !reader.List(json, "transitions", transitions)) {
        return false;
    }
    for (const Json& entry : *states) {
        if (!ReadState(reader, entry, out.states.emplace_back())) return false;
    }
    if (out.states.empty()) return reader.Fail("layer \"" + out.name + "\" has no states");
    // The first state is the default unless the layer names another. With states Waiting and Show,
    // no "defaultState" gives index 0 and "Show" gives 1.
    std::string defaultState = out.states.front().name;
    if (!reader.Text(json, "defaultState", defaultState, false)) return false;
    if ((out.defaultState = StateIndex(reader, out, defaultState)) < 0) return false;
    // Comes after all states are read, since a transition may name any of them, including later
    // ones in the list.
    for (const Json& entry : *transitions) {
        if (!ReadTransition(reader, entry, parameters, out, out.transitions.emplace_back())) return false;
    }
    return true;
}

}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Works only once the controller's constructor has set the hashes; before that every state has 0.
int AnimatorLayer::FindState(const int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers)
    : m_parameters(std::move(parameters)), m_layers(std::move(layers)) {
    // Controllers built in code give names only.
    for (AnimatorParameter& parameter : m_parameters) parameter.nameHash = AnimatorStringToHash(parameter.name);
    // The parameters had to be hashed first, because the speed parameter is looked up by hash
    // below.
    for (AnimatorLayer& layer : m_layers) {
        for (AnimatorState& state : layer.states) {
            state.nameHash = AnimatorStringToHash(state.name);
            const int speed = state.speedParameter.empty() ? -1 : FindParameter(AnimatorStringToHash(state.speedParameter));
            // The sign test guards the index: -1 cast to size_t would read far outside the list.
            const bool isFloat = speed >= 0 && m_parameters[static_cast<std::size_t>(speed)].type == AnimatorParameterType::Float;
            state.speedParameterIndex = isFloat ? speed : -1;
            if (!state.speedParameter.empty() && !isFloat) {
                Log::Warning("Animator state '" + state.name + "': speed parameter '" + state.speedParameter +
                             "' is no float parameter; ignored");
            }
        }
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Either the name's own hash or a listed alias will do.
bool AnimatorParameter::HasHash(const int hash) const {
    return nameHash == hash || std::find(aliasHashes.begin(), aliasHashes.end(), hash) != aliasHashes.end();
}

// The first match wins, so an alias of an earlier parameter hides a later parameter whose own name
// has that hash.
int AnimatorController::FindParameter(const int nameHash) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].HasHash(nameHash)) return static_cast<int>(i);
    }
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::FromText(const std::string& path, std::string text) {
    const std::optional<Json> root = ParseJsonText(path, text);
    if (!root) return nullptr;
    Reader reader;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    const Json* parameterList = nullptr;
    const Json* layerList = nullptr;
    bool valid = root->is_object() || reader.Fail("expected an object");
    // The chain stops at the first failure, which can leave a list pointer null. The loops below
    // therefore test `valid` before they touch the lists.
    valid = valid && reader.List(*root, "parameters", parameterList) && reader.List(*root, "layers", layerList);
    for (std::size_t i = 0; valid && i < parameterList->size(); ++i) {
        valid = ReadParameter(reader, (*parameterList)[i], parameters.emplace_back());
    }
    for (std::size_t i = 0; valid && i < layerList->size(); ++i) {
        valid = ReadLayer(reader, (*layerList)[i], parameters, layers.emplace_back());
    }
    if (valid && layers.empty()) valid = reader.Fail("there are no layers");
    if (!valid) {
        Log::Error("AnimatorController " + path + ": " + reader.error);
        return nullptr;
    }
    // Moving the lists keeps their order, so the indexes stored while reading still hold.
    return std::make_unique<AnimatorController>(std::move(parameters), std::move(layers));
}

}  // namespace engine
