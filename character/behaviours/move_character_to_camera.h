#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

class CameraController;

// Pulls the animator's object (the body) up to the run camera while its state runs: after
// 0.2 s it moves and turns towards a point in front of the camera over `m_moveTime`, and once
// past 0.5 s the camera shakes once.
class MoveCharacterToCamera : public engine::StateMachineBehaviour {
public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kShakeAfter = 0.5f;
    static constexpr int kShake = 0;

    static constexpr std::string_view StaticTypeName() { return "MoveCharacterToCamera"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_localEndPositionDef", &MoveCharacterToCamera::m_localEndPositionDef)
            .Field("m_moveTime", &MoveCharacterToCamera::m_moveTime);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Vector3 m_localEndPositionDef{-0.13f, -0.8f, 0.9197102f};
    float m_moveTime = 0.2f;
    engine::Vector3 m_localEndPosition{0.0f};
    engine::Vector3 m_startPosition{0.0f};
    engine::Quaternion m_startRotation = engine::Quat::identity;
    float m_currentTime = 0.0f;
    bool m_shaked = false;

private:
    engine::Ref<CameraController> m_camera;
};
