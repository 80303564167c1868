/*
 * Runs a controller's state machines, one current state for each layer, and shows the clip of that
 * state on the animator's game object. Load builds clip and behaviour tables that run parallel to
 * the controller's layers and states, and Reset fills in the parameter values and layer clocks, so
 * the same indices work across them. Update then steps the layers in order: the clock advances,
 * events fire, at most one transition is taken, behaviours are told, and the pose is written.
 * Parameter values are shared by the layers and stored as floats whatever their declared type.
 * Behaviours, event receivers and IK receivers are called in the middle of a step and can call
 * back into the animator, so the order of these steps matters.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <span>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_hash.h"
#include "engine/animation/animator_ik_receiver.h"
#include "engine/core/call_by_name.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tree_builder.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// A state without length counts as finished, so an exit time of up to 1 is met at once. The result
// is not wrapped: 5 seconds into a looping state of 2 seconds gives 2.5.
float NormalizedTime(const AnimatorState& state, const float time) {
    return state.length > 0.0f ? time / state.length : 1.0f;
}

// Behaviour fields may name assets ({"asset": path}); a controller has no object tree to refer into.
class BehaviourFieldReader final : public TreeBuilder {
public:
    explicit BehaviourFieldReader(Resources& resources) : m_resources(resources) {}
    // The binder is called at once with null instead of being kept, so a field that refers to an
    // object is settled as empty while the behaviour is being built.
    void DeferReference(std::string /*path*/, std::function<void(GameObject*)> bind) override { bind(nullptr); }
    Resources& resources() override { return m_resources; }

private:
    Resources& m_resources;
};

// How many times a clock going from `from` to `to` passes `at`, counting from inclusive, to
// exclusive; a looping state passes it once per lap.
bool Passes(const float at, const float from, const float to, const bool loop, const float length) {
    if (!loop || length <= 0.0f) return from <= at && at < to;
    // Each ceil counts the laps whose event time lies before that clock value, and a rise means
    // one was passed. With `at` 0.5 and length 1, going from 0.4 to 0.6 gives 1 > 0 and fires, and
    // from 0.5 to 0.6 fires too. From 0.4 to 0.5 gives 0 > 0 and leaves the event to the next
    // step, so neighbouring steps neither repeat nor lose it. A clock that runs backwards fires
    // nothing, looping or not.
    return std::ceil((to - at) / length) > std::ceil((from - at) / length);
}

std::any EventArgument(const AnimatorStateEvent& event) {
    if (event.argumentType == "int") return event.argument.get<int>();
    if (event.argumentType == "float") return event.argument.get<float>();
    return event.argument.get<std::string>();
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    // The member itself is registered here, not SetController, so a controller filled in through
    // the field gets its tables when Awake calls Load.
    type.Field("controller", &Animator::m_controller)
        .Field("updateMode", &Animator::updateMode)
        .Field("speed", &Animator::speed)
        .Field("humanBones", &Animator::humanBones);
}

int Animator::StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

void Animator::Awake() { Load(); }

// Even when the same controller is passed again, everything is rebuilt: parameters return to their
// defaults and the layers to their default states.
void Animator::SetController(AnimatorController* controller) {
    m_controller = controller;
    Load();
}

void Animator::Load() {
    m_stateClips.clear();
    if (const AnimatorController* const controller = m_controller.Get()) {
        for (const AnimatorLayer& layer : controller->layers()) {
            std::vector<Ref<AnimationClip>>& clips = m_stateClips.emplace_back();
            for (const AnimatorState& state : layer.states) {
                // A state without a clip still gets an empty entry, because ShowPose looks clips
                // up by the state's index and a gap would shift the later ones.
                clips.emplace_back(state.clip.empty() ? nullptr
                                                      : gameObject().world().resources().Load<AnimationClip>(state.clip));
            }
        }
    }
    LoadBehaviours();
    // Comes last so that the layers start over against the new tables. The enter calls are not
    // sent here but in the first StepLayer.
    Reset();
}

void Animator::LoadBehaviours() {
    m_behaviours.clear();
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return;
    BehaviourFieldReader reader(gameObject().world().resources());
    for (const AnimatorLayer& layer : controller->layers()) {
        std::vector<Behaviours>& states = m_behaviours.emplace_back();
        for (const AnimatorState& state : layer.states) {
            // The slot is added before its behaviours are built, so a state whose behaviours all
            // fail keeps an empty list and the state indices stay aligned.
            Behaviours& built = states.emplace_back();
            for (const Json& entry : state.behaviours) {
                const std::string type = entry["type"].get<std::string>();
                const StateMachineBehaviourFactory* const factory = StateMachineBehaviourTypes::Instance().Find(type);
                std::string error = factory ? "" : "unknown type";
                // Missing fields become a null Json, so the factory is called in either case and
                // decides for itself what it needs.
                const Json fields = entry.contains("fields") ? entry["fields"] : Json();
                std::unique_ptr<StateMachineBehaviour> behaviour = factory ? (*factory)(fields, reader, error) : nullptr;
                if (!behaviour) {
                    Log::Error(controller->resourcePath() + ": animator on '" + gameObject().name() + "': behaviour " +
                               type + " of state '" + state.name + "' is left out: " + error);
                    continue;
                }
                built.push_back(std::move(behaviour));
            }
        }
    }
}

// Puts values and clocks back to the controller's start without reloading clips or rebuilding
// behaviours; behaviour objects live on, and they get no exit call for the state being left.
void Animator::Reset() {
    m_values.clear();
    m_velocities.clear();
    m_layers.clear();
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->parameters()) m_values.push_back(parameter.defaultValue);
    // Same size as the values, because the damped SetFloat uses one index for both.
    m_velocities.assign(m_values.size(), 0.0f);
    for (const AnimatorLayer& layer : controller->layers()) {
        // `entered` starts false, so the default state's OnStateEnter is held back until the layer
        // is first stepped.
        m_layers.push_back({.state = layer.defaultState, .time = 0.0f, .weight = layer.weight, .entered = false});
    }
}

// Forgets the cached bones as well, so a changed hierarchy or bone list is searched again at the
// next GetBoneTransform.
void Animator::Rebind() {
    m_bones.fill(nullptr);
    m_bonesFound.fill(false);
    Reset();
}

void Animator::Update() {
    const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    StepLayers(delta * speed);
}

void Animator::StepLayers(const float deltaTime) {
    if (!m_controller.Get()) return;
    for (int i = 0; i < layerCount(); ++i) StepLayer(i, deltaTime);
}

void Animator::StepLayer(const int index, const float deltaTime) {
    const AnimatorLayer& layer = m_controller->layers()[static_cast<std::size_t>(index)];
    const auto slot = static_cast<std::size_t>(index);
    // Covers the default state after a Reset. A state reached through Enter already has the flag
    // set and is not announced twice.
    if (!m_layers[slot].entered) {
        m_layers[slot].entered = true;
        Notify(index, &StateMachineBehaviour::OnStateEnter);
    }
    // Read after the enter calls above, since OnStateEnter may play another state. The copy is
    // also what later tells whether the layer changed state during this step.
    const int stateBefore = m_layers[slot].state;
    const float from = m_layers[slot].time;
    const AnimatorState& state = layer.states[static_cast<std::size_t>(stateBefore)];
    // A negative index means no speed parameter. Otherwise the parameter scales the state's own
    // speed: a step of 0.1 with speed 2 and parameter 0.5 advances 0.1 seconds.
    const float multiplier = state.speedParameterIndex >= 0 ? Read(state.speedParameterIndex) : 1.0f;
    m_layers[slot].time += deltaTime * state.speed * multiplier;
    // Events fire before transitions are looked at, so an event near the end of a state is still
    // delivered when that same step leaves the state.
    FireEvents(state, from, m_layers[slot].time);
    // Pass 0 looks only at transitions from any state, pass 1 only at those from the current one.
    // When both kinds could fire, the any-state one wins; within a pass the first in the
    // controller's order wins.
    for (const int pass : {0, 1}) {
        const LayerRun& run = m_layers[slot];
        const AnimatorTransition* taken = nullptr;
        for (const AnimatorTransition& transition : layer.transitions) {
            const bool fromAny = transition.from == AnimatorTransition::kAnyState;
            if ((pass == 0) != fromAny || (!fromAny && transition.from != run.state)) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target in each step.
            if (fromAny && transition.to == run.state) continue;
            if (!Fires(transition, run, layer)) continue;
            taken = &transition;
            break;
        }
        if (!taken) continue;
        // Triggers are cleared before the exit and enter calls, so a trigger that a behaviour sets
        // in one of them survives for a later transition.
        ConsumeTriggers(*taken);
        // The new state starts at 0; time by which the old state overran its exit time is not
        // carried over.
        Enter(index, taken->to, 0.0f);
        break;
    }
    // A state reached by moving to a different one gets only its enter call in this step, and its
    // first update in the next. `entered` is false here if something called during the step has
    // reset the animator, and then OnStateEnter has to come before any update.
    if (m_layers[slot].state == stateBefore && m_layers[slot].entered) {
        Notify(index, &StateMachineBehaviour::OnStateUpdate);
    }
    if (layer.ikPass) RunIKPass(index);
    ShowPose(slot, m_layers[slot]);
}

// The exit time and the conditions must all hold. A transition with neither fires the first time
// it is looked at.
bool Animator::Fires(const AnimatorTransition& transition, const LayerRun& run, const AnimatorLayer& layer) const {
    if (transition.exitTime &&
        NormalizedTime(layer.states[static_cast<std::size_t>(run.state)], run.time) < *transition.exitTime) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

// Bools and triggers are stored as 0 or 1, so If and IfNot compare with zero. The parameter index
// is used directly, which relies on m_values having one entry for each controller parameter, in
// the same order.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = m_values[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value != 0.0f;
        case AnimatorConditionMode::IfNot: return value == 0.0f;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        case AnimatorConditionMode::Equals: return value == condition.threshold;
        case AnimatorConditionMode::NotEqual: return value != condition.threshold;
    }
    return false;
}

// Only triggers named in the conditions of the transition taken are cleared; others stay set until
// they are consumed or reset. Since layers share the values, a trigger used up by layer 0 is
// already gone when layer 1 is stepped.
void Animator::ConsumeTriggers(const AnimatorTransition& by) {
    const AnimatorController& controller = *m_controller.Get();
    for (const AnimatorCondition& condition : by.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        if (controller.parameters()[index].type == AnimatorParameterType::Trigger) m_values[index] = 0.0f;
    }
}

// Leaves the layer's state (its behaviours hear of it when they heard of the entry) and enters
// `state` at `time` seconds.
void Animator::Enter(const int layer, const int state, const float time) {
    const auto slot = static_cast<std::size_t>(layer);
    if (m_layers[slot].entered) Notify(layer, &StateMachineBehaviour::OnStateExit);
    // An exit behaviour may have switched the controller or played another state.
    if (slot >= m_layers.size()) return;
    m_layers[slot].state = state;
    m_layers[slot].time = time;
    // Set before the enter call, so if OnStateEnter plays another state, the nested Enter sends
    // this state its exit call.
    m_layers[slot].entered = true;
    Notify(layer, &StateMachineBehaviour::OnStateEnter);
}

void Animator::Notify(const int layer, void (StateMachineBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int)) {
    const int state = m_layers[static_cast<std::size_t>(layer)].state;
    const Behaviours& behaviours = BehavioursOf(layer, state);
    if (behaviours.empty()) return;
    // Taken once before the loop, so each behaviour gets the same snapshot even if an earlier one
    // plays another state.
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    for (const auto& behaviour : behaviours) ((*behaviour).*hook)(*this, info, layer);
}

const Animator::Behaviours& Animator::BehavioursOf(const int layer, const int state) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const Behaviours kNoBehaviours;
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_behaviours.size()) return kNoBehaviours;
    const std::vector<Behaviours>& states = m_behaviours[static_cast<std::size_t>(layer)];
    return state >= 0 && static_cast<std::size_t>(state) < states.size() ? states[static_cast<std::size_t>(state)]
                                                                           : kNoBehaviours;
}

void Animator::FireEvents(const AnimatorState& state, const float from, const float to) {
    for (const AnimatorStateEvent& event : state.events) {
        if (!Passes(event.time, from, to, state.loop, state.length)) continue;
        const std::string types[] = {event.argumentType};
        // A span of length 0 stands for a method without parameters; the single local element is
        // then there but not counted.
        const std::span<const std::string> parameterTypes(types, event.argumentType.empty() ? 0 : 1);
        const std::any argument = event.argumentType.empty() ? std::any() : EventArgument(event);
        const std::span<const std::any> arguments(&argument, event.argumentType.empty() ? 0 : 1);
        // Components added by a receiver are not called for this event.
        const std::size_t count = gameObject().components().size();
        // `count` fixes the number of components before the first call, and the second test covers
        // receivers that remove components, which would otherwise leave the index past the end.
        for (std::size_t i = 0; i < count && i < gameObject().components().size(); ++i) {
            CallByName(*gameObject().components()[i], event.function, parameterTypes, MethodSearch::TypeAndBases,
                       arguments);
        }
    }
}

void Animator::RunIKPass(const int layer) {
    // The list is a member that is refilled for each pass, so receivers added or removed since the
    // last one are taken into account.
    m_ikReceivers.clear();
    gameObject().GetComponents(m_ikReceivers);
    for (IAnimatorIKReceiver* const receiver : m_ikReceivers) receiver->OnAnimatorIK(layer);
}

// Values are written outright, so when two layers animate the same property, the one stepped later
// has the last word.
void Animator::ShowPose(const std::size_t layer, const LayerRun& run) {
    const AnimatorState& state = m_controller->layers()[layer].states[static_cast<std::size_t>(run.state)];
    const AnimationClip* const clip = m_stateClips[layer][static_cast<std::size_t>(run.state)].Get();
    if (!clip) return;
    // Looping is decided by the state, not by the clip's wrap mode, and wraps at the clip's own
    // length, while normalized time and events go by the state's length. With a clip of 2 seconds
    // and a clock at 5, a looping state samples at 1, and any other is held at 2, the last pose.
    const float time = state.loop && clip->length() > 0.0f ? std::fmod(run.time, clip->length()) : run.time;
    clip->SampleAnimation(gameObject(), std::min(time, clip->length()));
}

// ---- Parameters -----------------------------------------------------------------------------

const std::vector<AnimatorParameter>& Animator::parameters() const {
    static const std::vector<AnimatorParameter> kNone;
    const AnimatorController* const controller = m_controller.Get();
    return controller ? controller->parameters() : kNone;
}

// A parameter of another type is treated like a missing one: a warning and -1. Write ignores -1
// and Read answers 0, so SetFloat on an int parameter changes nothing.
int Animator::Parameter(std::string_view name, const AnimatorParameterType type) const {
    const AnimatorController* const controller = m_controller.Get();
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0 && controller->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    Log::Warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' does not exist.");
    return -1;
}

int Animator::Parameter(const int id, const AnimatorParameterType type) const {
    const AnimatorController* const controller = m_controller.Get();
    const int index = controller ? controller->FindParameter(id) : -1;
    if (index >= 0 && controller->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    Log::Warning("Animator on '" + gameObject().name() + "': parameter hash " + std::to_string(id) + " does not exist.");
    return -1;
}

// An animator that has not woken yet (its object never active) has no values to write or read.
void Animator::Write(const int index, const float value) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_values.size()) m_values[static_cast<std::size_t>(index)] = value;
}

float Animator::Read(const int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_values.size() ? m_values[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) { Write(Parameter(name, AnimatorParameterType::Trigger), 1.0f); }
void Animator::ResetTrigger(std::string_view name) { Write(Parameter(name, AnimatorParameterType::Trigger), 0.0f); }
void Animator::SetBool(std::string_view name, const bool value) {
    Write(Parameter(name, AnimatorParameterType::Bool), value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    const AnimatorController* const controller = m_controller.Get();
    const int index = controller ? controller->FindParameter(name) : -1;
    // The name is turned into its hash so that bools and triggers share the type check in
    // ReadBool; the name goes along only for the warning.
    return ReadBool(index >= 0 ? controller->parameters()[static_cast<std::size_t>(index)].nameHash : 0, name);
}
void Animator::SetInteger(std::string_view name, const int value) {
    // Integers are kept as floats, which hold whole numbers exactly up to 16,777,216 either way.
    Write(Parameter(name, AnimatorParameterType::Int), static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(Parameter(name, AnimatorParameterType::Int)));
}
void Animator::SetFloat(std::string_view name, const float value) { Write(Parameter(name, AnimatorParameterType::Float), value); }
float Animator::GetFloat(std::string_view name) const { return Read(Parameter(name, AnimatorParameterType::Float)); }

void Animator::SetTrigger(const int id) { Write(Parameter(id, AnimatorParameterType::Trigger), 1.0f); }
void Animator::ResetTrigger(const int id) { Write(Parameter(id, AnimatorParameterType::Trigger), 0.0f); }
void Animator::SetBool(const int id, const bool value) { Write(Parameter(id, AnimatorParameterType::Bool), value ? 1.0f : 0.0f); }
bool Animator::GetBool(const int id) const { return ReadBool(id, std::to_string(id)); }

// A trigger reads as a bool that is set until a transition consumes it.
bool Animator::ReadBool(const int id, std::string_view shownName) const {
    const AnimatorController* const controller = m_controller.Get();
    const int index = controller ? controller->FindParameter(id) : -1;
    // Float stands in for "not found" here: it is neither of the two accepted types, so an unknown
    // parameter and one of the wrong type both reach the warning.
    const AnimatorParameterType type =
        index >= 0 ? controller->parameters()[static_cast<std::size_t>(index)].type : AnimatorParameterType::Float;
    if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) return Read(index) != 0.0f;
    Log::Warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(shownName) + "' does not exist.");
    return false;
}
void Animator::SetInteger(const int id, const int value) {
    Write(Parameter(id, AnimatorParameterType::Int), static_cast<float>(value));
}
int Animator::GetInteger(const int id) const { return static_cast<int>(Read(Parameter(id, AnimatorParameterType::Int))); }
void Animator::SetFloat(const int id, const float value) { Write(Parameter(id, AnimatorParameterType::Float), value); }
float Animator::GetFloat(const int id) const { return Read(Parameter(id, AnimatorParameterType::Float)); }

void Animator::SetFloat(const int id, const float value, const float dampTime, const float deltaTime) {
    const int index = Parameter(id, AnimatorParameterType::Float);
    if (index < 0) return;
    const auto slot = static_cast<std::size_t>(index);
    // The velocity slot carries the rate of change from one call to the next, so repeated calls
    // approach the value smoothly. Each parameter has its own slot, so damping one does not
    // disturb another.
    m_values[slot] = Mathf::SmoothDamp(m_values[slot], value, m_velocities[slot], dampTime, deltaTime);
}

// ---- Layers and states ----------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return -1;
    for (std::size_t i = 0; i < controller->layers().size(); ++i) {
        if (controller->layers()[i].name == layerName) return static_cast<int>(i);
    }
    // GetLayerWeight and SetLayerWeight check their range, so passing this -1 on to them reads 0
    // or does nothing.
    return -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(const int layer) const {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller || layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state =
        controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
    return {.name = state.name,
            .shortNameHash = state.nameHash,
            .normalizedTime = NormalizedTime(state, run.time),
            .length = state.length,
            .loop = state.loop};
}

float Animator::GetLayerWeight(const int layer) const {
    return layer >= 0 && layer < layerCount() ? m_layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(const int layer, const float weight) {
    if (layer >= 0 && layer < layerCount()) m_layers[static_cast<std::size_t>(layer)].weight = weight;
}

void Animator::Play(std::string_view stateName, const int layer) { Play(stateName, layer, 0.0f); }

void Animator::Play(std::string_view stateName, const int layer, const float normalizedTime) {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller || layer < 0 || layer >= layerCount()) return;
    const AnimatorLayer& states = controller->layers()[static_cast<std::size_t>(layer)];
    const int state = states.FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': state '" + std::string(stateName) + "' could not be found.");
        return;
    }
    // The position is a fraction of the state's length: 0.5 in a state of 2 seconds starts at 1
    // second. Playing the state that is already current restarts it, with its exit and enter
    // calls.
    Enter(layer, state, normalizedTime * states.states[static_cast<std::size_t>(state)].length);
}

void Animator::Play(const int stateNameHash, const int layer, const float normalizedTime) {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return;
    int target = layer;
    int state = -1;
    // With kAnyLayer the layers are searched in order and the first that has the state is used;
    // otherwise only the given layer is tried. A layer out of range skips the loop, so `state`
    // stays -1 and the warning below reports it.
    for (int i = layer == kAnyLayer ? 0 : layer; i >= 0 && i < layerCount() && state < 0; ++i) {
        target = i;
        state = controller->layers()[static_cast<std::size_t>(i)].FindState(stateNameHash);
        if (layer != kAnyLayer) break;
    }
    if (state < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': state hash " + std::to_string(stateNameHash) +
                     " could not be found.");
        return;
    }
    const LayerRun& run = m_layers[static_cast<std::size_t>(target)];
    // kKeepTime is a marker, not a position, and must not be multiplied by the length. It leaves
    // the state alone if it is already playing, with no exit or enter call, and starts any other
    // state at 0.
    const bool keep = normalizedTime == kKeepTime;
    if (keep && run.state == state) return;
    const AnimatorState& played = controller->layers()[static_cast<std::size_t>(target)].states[static_cast<std::size_t>(state)];
    Enter(target, state, keep ? 0.0f : normalizedTime * played.length);
}

// ---- Bones ----------------------------------------------------------------------------------

namespace {

// Searches depth first, the node itself before its children, so with duplicate names the first one
// met on that walk is returned.
Transform* FindNamed(Transform& node, std::string_view name) {
    if (node.gameObject().name() == name) return &node;
    for (Transform* const child : node.children()) {
        if (Transform* const found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Transform* Animator::GetBoneTransform(const HumanBodyBones bone) {
    const auto index = static_cast<std::size_t>(bone);
    if (index >= m_bones.size()) return nullptr;
    // The flag records that a search was made, not that it succeeded, so a bone that is missing is
    // not searched for again on each call. A found object that has since been destroyed starts a
    // new search; renamed objects or an edited bone list are picked up only after Rebind.
    if (!m_bonesFound[index] || m_bones[index].IsDestroyed()) {
        m_bonesFound[index] = true;
        m_bones[index] = nullptr;
        for (const HumanBoneName& entry : humanBones) {
            if (entry.bone != bone) continue;
            if (Transform* const found = FindNamed(transform(), entry.name)) m_bones[index] = &found->gameObject();
            // Only the first entry for a bone counts, even when no object bears its name.
            break;
        }
    }
    // The cache refers to the game object and the transform is fetched from it on each call, which
    // lets the test above notice a destroyed object.
    GameObject* const object = m_bones[index].Get();
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
