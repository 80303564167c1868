#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/human_body_bones.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {

class AnimationClip;
class IAnimatorIKReceiver;
class Transform;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// Where a layer of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;        // AnimatorStringToHash(name)
    float normalizedTime = 0.0f;  // passes through the state; 1 after one pass
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A humanoid bone of the model and the name of its transform under the animator's object.
struct HumanBoneName {
    HumanBodyBones bone = HumanBodyBones::LastBone;
    std::string name;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("bone", &HumanBoneName::bone).Field("name", &HumanBoneName::name);
    }
};

// Runs an animator state machine on its object: every frame (in Update) each layer advances its
// state's clock on game time, or on unscaled time, then takes the first transition that
// applies, any-state transitions first. A transition consumes the triggers its conditions use.
// States with a clip write its pose into the object tree; state events call methods by name on
// the object's components as the clock passes them; state behaviours hear of entries, steps and
// exits; layers with an IK pass call the object's IK receivers after they advance.
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // Play's "keep" time: a state played again continues, another state starts from its start.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Play by hash on this layer picks the first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);
    static int StringToHash(std::string_view name);

    void Awake() override;
    void Update() override;

    const AnimatorController* runtimeAnimatorController() const { return m_controller.Get(); }
    // Starts every layer afresh in its default state with the parameters' defaults, with new
    // state behaviours.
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
    // The same by name hash (StringToHash). GetBool also reads a trigger: set until consumed.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    // Moves the float towards `value` by a critically damped step of `deltaTime` seconds that
    // takes about `dampTime` to arrive; the approach speed is kept per parameter.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    // The controller's parameters with their types and defaults; empty without a controller.
    const std::vector<AnimatorParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    // Index of the named layer, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    // A layer out of range gives an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // Jumps to the named state of a layer from its start; an unknown name is logged.
    void Play(std::string_view stateName, int layer = 0);
    // The same from a point of its pass: normalizedTime 0 is the start, 1 the end of one pass.
    void Play(std::string_view stateName, int layer, float normalizedTime);
    // Jumps to the state of that name hash on the layer (kAnyLayer: the first layer holding it)
    // at `normalizedTime` (kKeepTime: a state played again keeps its time, another starts at 0).
    // An unknown state is logged.
    void Play(int stateNameHash, int layer = 0, float normalizedTime = kKeepTime);
    // Advances every layer by `deltaTime` seconds at once (Update does it with the frame's delta).
    void StepLayers(float deltaTime);

    // Finds the bones again under the object (after bones were added or removed) and starts
    // afresh: parameters at their defaults, every layer in its default state at its default
    // weight.
    void Rebind();
    // The transform of a humanoid bone: the first transform under the object (itself first)
    // named as the bone's entry in `humanBones`; null when the model has none.
    Transform* GetBoneTransform(HumanBodyBones bone);

    // Look-at IK, set by IK receivers during the IK pass. Headless they are only kept.
    void SetLookAtWeight(float weight) { m_lookAtWeight = weight; }
    void SetLookAtPosition(const Vector3& position) { m_lookAtPosition = position; }
    float lookAtWeight() const { return m_lookAtWeight; }
    const Vector3& lookAtPosition() const { return m_lookAtPosition; }

    // The first state behaviour of type T on any state, or null.
    template <class T>
    T* GetBehaviour() const;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Playback speed of every layer: 0 holds the machine, 2 plays it twice as fast.
    float speed = 1.0f;
    std::vector<HumanBoneName> humanBones;

private:
    struct LayerRun {
        int state = 0;
        float time = 0.0f;
        float weight = 1.0f;
        bool entered = false;  // the state's behaviours have heard of its entry
    };
    using Behaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    void Load();
    void LoadBehaviours();
    void Reset();
    // Index of a parameter of the given type; -1 (logged) when there is none.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int Parameter(int id, AnimatorParameterType type) const;
    void Write(int index, float value);
    float Read(int index) const;
    bool ReadBool(int id, std::string_view shownName) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool Fires(const AnimatorTransition& transition, const LayerRun& run, const AnimatorLayer& layer) const;
    void StepLayer(int layer, float deltaTime);
    void Enter(int layer, int state, float time);
    void ConsumeTriggers(const AnimatorTransition& by);
    void Notify(int layer, void (StateMachineBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int));
    void FireEvents(const AnimatorState& state, float from, float to);
    void RunIKPass(int layer);
    void ShowPose(std::size_t layer, const LayerRun& run);
    const Behaviours& BehavioursOf(int layer, int state) const;

    Ref<AnimatorController> m_controller;
    std::vector<float> m_values;      // per parameter; bools and triggers are 0 or 1
    std::vector<float> m_velocities;  // per parameter, of damped float writes
    std::vector<LayerRun> m_layers;
    std::vector<std::vector<Ref<AnimationClip>>> m_stateClips;  // per layer and state, loaded once
    std::vector<std::vector<Behaviours>> m_behaviours;          // per layer and state
    std::array<Ref<GameObject>, static_cast<std::size_t>(HumanBodyBones::LastBone)> m_bones{};
    std::array<bool, static_cast<std::size_t>(HumanBodyBones::LastBone)> m_bonesFound{};
    std::vector<IAnimatorIKReceiver*> m_ikReceivers;  // reused by each IK pass
    float m_lookAtWeight = 0.0f;
    Vector3 m_lookAtPosition{0.0f};
};

template <class T>
T* Animator::GetBehaviour() const {
    for (const std::vector<Behaviours>& layer : m_behaviours) {
        for (const Behaviours& state : layer) {
            for (const auto& behaviour : state) {
                if (auto* typed = dynamic_cast<T*>(behaviour.get())) return typed;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
