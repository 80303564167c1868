#pragma once

#include <string_view>

#include "character/attachment/character_attachment.h"
#include "character/attachment/mergeable_bone.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"

namespace ZK {

// The bone prop a class of bone-instancing behaviours shares in one world: the first entry
// creates it, later entries only show it again.
template <class Behaviour>
struct SharedBoneChild {
    engine::Ref<Attachment::MergeableBone> child;
};

// Shows the shared bone when it still exists and returns null; else instantiates the template
// (its descendants on the armature object's layer when asked), takes its first MergeableBone
// as the shared bone, starts its attach one frame later and returns the new attachment.
Attachment::CharacterAttachment* EnterBoneInstancing(engine::Animator& animator, Attachment::CharacterAttachment* prefab,
                                                     engine::Ref<Attachment::MergeableBone>& child, bool takeArmatureLayer);

// Hangs an attachment with extra bones on the armature while its state runs; with
// m_destroyOnExit, leaving the state removes the attachment component and hides the bone.
class ArmatureBoneInstancing : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ArmatureBoneInstancing"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_prefab", &ArmatureBoneInstancing::m_prefab)
            .Field("m_destroyOnExit", &ArmatureBoneInstancing::m_destroyOnExit);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<Attachment::CharacterAttachment> m_prefab;
    bool m_destroyOnExit = false;
    engine::Ref<Attachment::CharacterAttachment> instance;
};

// The coin prop: as ArmatureBoneInstancing, on the armature's layer, with a shared bone of its
// own and nothing on exit.
class ArmatureBoneInstancingCoin : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ArmatureBoneInstancingCoin"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_prefab", &ArmatureBoneInstancingCoin::m_prefab);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<Attachment::CharacterAttachment> m_prefab;
    engine::Ref<Attachment::CharacterAttachment> instance;
};

}  // namespace ZK

template <class Behaviour>
struct engine::ServiceDefault<ZK::SharedBoneChild<Behaviour>> {
    using type = ZK::SharedBoneChild<Behaviour>;
};
