#pragma once

#include <string_view>

#include "engine/animation/human_body_bones.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"

class PreventZMonobehaviour;

// The one wall corrector of a world.
struct WallCorrectorSlot {
    engine::Ref<PreventZMonobehaviour> m_monoReference;
};

namespace engine {
template <>
struct ServiceDefault<WallCorrectorSlot> {
    using type = WallCorrectorSlot;
};
}  // namespace engine

// While its state runs, a PreventZMonobehaviour on the animator's object keeps a bone from
// sinking into walls; one corrector per world, a new entry replacing the last one's.
class PreventZClipping : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "PreventZClipping"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_boneReference", &PreventZClipping::m_boneReference)
            .Field("m_checkMask", &PreventZClipping::m_checkMask)
            .Field("m_checkForward", &PreventZClipping::m_checkForward)
            .Field("m_checkBackThreshold", &PreventZClipping::m_checkBackThreshold);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::HumanBodyBones m_boneReference = engine::HumanBodyBones::Hips;
    int m_checkMask = 0;
    float m_checkForward = 1.0f;
    float m_checkBackThreshold = 5.0f;
};
