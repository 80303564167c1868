#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class AnimationClip;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// Where a layer of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // passes through the state; 1 after one pass
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Runs an animator state machine on its object: every frame (in Update) each layer advances its
// state's clock on game time, or on unscaled time, then takes the first transition that
// applies, any-state transitions first. A transition consumes the triggers its conditions use.
// States with a clip write its pose into the object tree.
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    static void Describe(TypeBuilder<Animator>& type);

    void Awake() override;
    void Update() override;

    const AnimatorController* runtimeAnimatorController() const { return m_controller.Get(); }
    // Starts every layer afresh in its default state with the parameters' defaults.
    void SetController(AnimatorController* controller);

    // Unknown parameters, and parameters of another type, are logged and ignored (read as 0).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    // A layer out of range gives an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // Jumps to the named state of a layer from its start; an unknown name is logged.
    void Play(std::string_view stateName, int layer = 0);
    // The same from a point of its pass: normalizedTime 0 is the start, 1 the end of one pass.
    void Play(std::string_view stateName, int layer, float normalizedTime);
    // Advances every layer by `deltaTime` seconds at once (Update does it with the frame's delta).
    void StepLayers(float deltaTime);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    struct LayerRun {
        int state = 0;
        float time = 0.0f;
        float weight = 1.0f;
    };

    void Reset();
    // Index of a parameter of the given type; -1 (logged) when there is none.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool Fires(const AnimatorTransition& transition, const LayerRun& run, const AnimatorLayer& layer) const;
    void Enter(LayerRun& run, int state, const AnimatorTransition& by);
    void ShowPose(std::size_t layer, const LayerRun& run);

    Ref<AnimatorController> m_controller;
    std::vector<float> m_values;  // per parameter; bools and triggers are 0 or 1
    std::vector<LayerRun> m_layers;
    std::vector<std::vector<Ref<AnimationClip>>> m_stateClips;  // per layer and state, loaded once
};

}  // namespace engine
