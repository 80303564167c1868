#pragma once

#include <string_view>

#include "engine/animation/human_body_bones.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

class CameraController;
namespace engine {
class Transform;
}

// Keeps the animator's object (the body) at the height of the ground under a probe ahead of
// one of its bones while its state runs, at once or smoothly, with the run camera following
// the body. The probe never moves back in the body's frame, across entries too.
class KeepCharacterOnGroundLevel : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "KeepCharacterOnGroundLevel"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_boneReference", &KeepCharacterOnGroundLevel::m_boneReference)
            .Field("m_groundMask", &KeepCharacterOnGroundLevel::m_groundMask)
            .Field("m_checkForward", &KeepCharacterOnGroundLevel::m_checkForward)
            .Field("m_checkHeight", &KeepCharacterOnGroundLevel::m_checkHeight)
            .Field("m_distanceThreshold", &KeepCharacterOnGroundLevel::m_distanceThreshold)
            .Field("m_distanceMove", &KeepCharacterOnGroundLevel::m_distanceMove)
            .Field("smooth", &KeepCharacterOnGroundLevel::smooth);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::HumanBodyBones m_boneReference = engine::HumanBodyBones::Hips;
    int m_groundMask = 0;
    float m_checkForward = 0.01f;
    float m_checkHeight = 5.0f;
    engine::Vector2 m_distanceThreshold{1.0f, 1.0f};
    engine::Vector2 m_distanceMove{1.0f, 1.0f};
    bool smooth = false;
    float m_targetHeight = 0.0f;
    float m_maxZrelative = 0.0f;

private:
    // How far the body may move this frame towards the target height.
    float SmoothStep(float heightGap, float deltaTime) const;

    engine::Ref<engine::GameObject> m_referenceTransform;
    engine::Ref<CameraController> m_camera;
};
