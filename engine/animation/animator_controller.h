#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/resources/asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // a bool or trigger: non-zero is set
    int nameHash = 0;           // AnimatorStringToHash(name), set by the controller
    // Further hashes the parameter answers to: hashes made by another tool for the same name,
    // kept as data beside the name ("hashes": [1164077320]).
    std::vector<int> aliasHashes;

    bool HasHash(int hash) const;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A call of a method by name on the components of the animator's object when a state's clock
// passes `time` seconds: {"time": 0.2, "function": "PlayStep", "int": 1}; the one argument is
// "int", "float" or "string" (or none).
struct AnimatorStateEvent {
    float time = 0.0f;
    std::string function;
    std::string argumentType;  // the argument's type name, empty for none
    Json argument;
};

struct AnimatorState {
    std::string name;
    float length = 0.0f;  // seconds of one pass through the state
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying `speed`, or empty
    int speedParameterIndex = -1;  // that parameter's index when it is a float one, set by the controller
    bool loop = false;
    std::string clip;  // resource path of a clip whose pose the state shows, or empty
    int nameHash = 0;  // AnimatorStringToHash(name), set by the controller
    std::vector<AnimatorStateEvent> events;
    Json behaviours = Json::array();  // [{"type", "fields"}], built per animator
};

// A transition from one state (or from any state) to another. It fires when every condition
// holds and, with an exit time, once the source state's normalised time has reached it.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    bool ikPass = false;  // the animator runs its IK receivers for this layer
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Index of the named state, or -1.
    int FindState(std::string_view stateName) const;
    int FindState(int nameHash) const;
};

// An animator state machine read from JSON:
//   {"parameters": [{"name": "Show", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Waiting",
//      "states": [{"name": "Waiting"}, {"name": "Show", "length": 0.5, "clip": "Animations/Open",
//                  "events": [...], "behaviours": [...]}],
//      "transitions": [{"from": "Waiting", "to": "Show", "conditions": [{"parameter": "Show", "mode": "if"}]},
//                      {"from": "Show", "to": "Waiting", "exitTime": 1}]}]}
// Types are "float", "int", "bool", "trigger"; modes "if", "ifNot", "greater", "less", "equals",
// "notEqual"; "from" is a state name or "Any". Transitions take effect at once (no blending).
// A layer may set "ikPass": true. A parameter may list "hashes" it also answers to.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view kAnyStateName = "Any";

    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    // Null (logged with the reason) for text that is not a valid state machine.
    static std::unique_ptr<AnimatorController> FromText(const std::string& path, std::string text);

    const std::vector<AnimatorParameter>& parameters() const { return m_parameters; }
    const std::vector<AnimatorLayer>& layers() const { return m_layers; }
    // Index of the named parameter, or -1.
    int FindParameter(std::string_view name) const;
    int FindParameter(int nameHash) const;

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};

}  // namespace engine
