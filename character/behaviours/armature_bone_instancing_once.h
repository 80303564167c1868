#pragma once

#include <string>
#include <string_view>

#include "character/attachment/character_attachment.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"

namespace ZK {

// Attaches a set's prop once while its state runs: only when the animator's object wears a
// complete set without an animator of its own and nothing hangs at "Armature/<template name>"
// yet; leaving the state detaches and destroys what hangs there.
class ArmatureBoneInstancingOnce : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ArmatureBoneInstancingOnce"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_prefab", &ArmatureBoneInstancingOnce::m_prefab);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<Attachment::CharacterAttachment> m_prefab;

private:
    // The object at "Armature/<template name>" under the animator's object, or null.
    engine::GameObject* Hung(const engine::Animator& animator) const;
};

}  // namespace ZK
