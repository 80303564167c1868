#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

float NormalizedTime(const AnimatorState& state, const float time) {
    return state.length > 0.0f ? time / state.length : 1.0f;
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::m_controller).Field("updateMode", &Animator::updateMode);
}

void Animator::Awake() { Reset(); }

void Animator::SetController(AnimatorController* controller) {
    m_controller = controller;
    Reset();
}

void Animator::Reset() {
    m_values.clear();
    m_layers.clear();
    m_stateClips.clear();
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->parameters()) m_values.push_back(parameter.defaultValue);
    for (const AnimatorLayer& layer : controller->layers()) {
        m_layers.push_back({.state = layer.defaultState, .time = 0.0f, .weight = layer.weight});
        std::vector<Ref<AnimationClip>>& clips = m_stateClips.emplace_back();
        for (const AnimatorState& state : layer.states) {
            clips.emplace_back(state.clip.empty() ? nullptr
                                                  : gameObject().world().resources().Load<AnimationClip>(state.clip));
        }
    }
}

void Animator::Update() {
    const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    StepLayers(delta);
}

void Animator::StepLayers(const float deltaTime) {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller) return;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const AnimatorLayer& layer = controller->layers()[i];
        LayerRun& run = m_layers[i];
        run.time += deltaTime * layer.states[static_cast<std::size_t>(run.state)].speed;
        for (const int pass : {0, 1}) {
            bool moved = false;
            for (const AnimatorTransition& transition : layer.transitions) {
                const bool fromAny = transition.from == AnimatorTransition::kAnyState;
                if ((pass == 0) != fromAny || (!fromAny && transition.from != run.state)) continue;
                if (fromAny && transition.to == run.state) continue;
                if (!Fires(transition, run, layer)) continue;
                Enter(run, transition.to, transition);
                moved = true;
                break;
            }
            if (moved) break;
        }
        ShowPose(i, run);
    }
}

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

void Animator::Enter(LayerRun& run, const int state, const AnimatorTransition& by) {
    const AnimatorController& controller = *m_controller.Get();
    for (const AnimatorCondition& condition : by.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        if (controller.parameters()[index].type == AnimatorParameterType::Trigger) m_values[index] = 0.0f;
    }
    run.state = state;
    run.time = 0.0f;
}

void Animator::ShowPose(const std::size_t layer, const LayerRun& run) {
    const AnimatorState& state = m_controller->layers()[layer].states[static_cast<std::size_t>(run.state)];
    const AnimationClip* const clip = m_stateClips[layer][static_cast<std::size_t>(run.state)].Get();
    if (!clip) return;
    const float time = state.loop && clip->length() > 0.0f ? std::fmod(run.time, clip->length()) : run.time;
    clip->SampleAnimation(gameObject(), std::min(time, clip->length()));
}

int Animator::Parameter(std::string_view name, const AnimatorParameterType type) const {
    const AnimatorController* const controller = m_controller.Get();
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0 && controller->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    Log::Warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' does not exist.");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int index = Parameter(name, AnimatorParameterType::Trigger); index >= 0) m_values[static_cast<std::size_t>(index)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int index = Parameter(name, AnimatorParameterType::Trigger); index >= 0) m_values[static_cast<std::size_t>(index)] = 0.0f;
}
void Animator::SetBool(std::string_view name, const bool value) {
    if (const int index = Parameter(name, AnimatorParameterType::Bool); index >= 0) {
        m_values[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
    }
}
bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Bool);
    return index >= 0 && m_values[static_cast<std::size_t>(index)] != 0.0f;
}
void Animator::SetInteger(std::string_view name, const int value) {
    if (const int index = Parameter(name, AnimatorParameterType::Int); index >= 0) {
        m_values[static_cast<std::size_t>(index)] = static_cast<float>(value);
    }
}
int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(m_values[static_cast<std::size_t>(index)]) : 0;
}
void Animator::SetFloat(std::string_view name, const float value) {
    if (const int index = Parameter(name, AnimatorParameterType::Float); index >= 0) m_values[static_cast<std::size_t>(index)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Float);
    return index >= 0 ? m_values[static_cast<std::size_t>(index)] : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(const int layer) const {
    const AnimatorController* const controller = m_controller.Get();
    if (!controller || layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state =
        controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
    return {.name = state.name, .normalizedTime = NormalizedTime(state, run.time), .length = state.length, .loop = state.loop};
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
    const float length = states.states[static_cast<std::size_t>(state)].length;
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    run = {.state = state, .time = normalizedTime * length, .weight = run.weight};
}

}  // namespace engine
