#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

// Pulls the animator's object (the body) towards the obstacle just ahead of it (found by a
// sphere cast on the "Obstacle" layer; itself when none) plus `m_localEndPosition`, over
// `m_moveTime`. Past that time it is left where the last earlier frame put it.
class MoveCharacterToCrocodile : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view kObstacleLayer = "Obstacle";
    static constexpr float kProbeRadius = 5.0f;
    static constexpr float kProbeReach = 1.0f;

    static constexpr std::string_view StaticTypeName() { return "MoveCharacterToCrocodile"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_localEndPosition", &MoveCharacterToCrocodile::m_localEndPosition)
            .Field("m_moveTime", &MoveCharacterToCrocodile::m_moveTime);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Vector3 m_localEndPosition{-0.13f, -0.8f, 0.9197102f};
    float m_moveTime = 0.2f;
    engine::Vector3 m_startPosition{0.0f};
    float m_currentTime = 0.0f;

private:
    engine::Ref<engine::GameObject> m_targetTransform;
};
