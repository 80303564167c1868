#pragma once

#include <string_view>

#include "engine/animation/human_body_bones.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace ZK {

// Where a bone-hung prop goes: the template, the humanoid bone and the local pose under it.
struct BonePlacement {
    engine::Ref<engine::GameObject> m_prefab;
    engine::HumanBodyBones m_bone = engine::HumanBodyBones::Hips;
    engine::Vector3 m_localPosition{0.0f};
    engine::Vector3 m_localRotation{0.0f};  // Euler degrees
    engine::Vector3 m_localScale{1.0f};

    // The placement's fields, for the records of the behaviours that hang props.
    template <class B>
    static auto& DescribePlacement(B& record) {
        return record.Field("m_prefab", &BonePlacement::m_prefab)
            .Field("m_bone", &BonePlacement::m_bone)
            .Field("m_localPosition", &BonePlacement::m_localPosition)
            .Field("m_localRotation", &BonePlacement::m_localRotation)
            .Field("m_localScale", &BonePlacement::m_localScale);
    }

    // The instance under the animator's bone (at the scene root when the model lacks the bone).
    engine::GameObject* Instantiate(engine::Animator& animator) const;
};

// Hangs an object from a template under a humanoid bone while its state runs; with
// m_destroyOnExit it is destroyed when the state is left.
class ArmatureObjectInstancing : public engine::StateMachineBehaviour, public BonePlacement {
public:
    static constexpr std::string_view StaticTypeName() { return "ArmatureObjectInstancing"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        DescribePlacement(record)
            .Field("m_destroyOnExit", &ArmatureObjectInstancing::m_destroyOnExit);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    bool m_destroyOnExit = false;
    engine::Ref<engine::GameObject> instance;
};

// A particle effect hung under a humanoid bone, retired on entry or exit when asked to.
class ArmatureParticlesInstancing : public engine::StateMachineBehaviour, public BonePlacement {
public:
    static constexpr std::string_view StaticTypeName() { return "ArmatureParticlesInstancing"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        DescribePlacement(record)
            .Field("destroyOnEnter", &ArmatureParticlesInstancing::destroyOnEnter)
            .Field("destroyOnExit", &ArmatureParticlesInstancing::destroyOnExit)
            .Field("destroyDelay", &ArmatureParticlesInstancing::destroyDelay)
            .Field("destroyTime", &ArmatureParticlesInstancing::destroyTime);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    bool destroyOnEnter = false;
    bool destroyOnExit = false;
    float destroyDelay = 5.0f;
    float destroyTime = 5.0f;
    engine::Ref<engine::GameObject> instance;

private:
    void Retire();
};

}  // namespace ZK
