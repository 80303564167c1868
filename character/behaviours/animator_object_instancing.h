#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace ZK {

// Creates an object from a template under the animator's object when its state is entered,
// and retires it on entry or exit when asked to.
class AnimatorObjectInstancing : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "AnimatorObjectInstancing"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_prefab", &AnimatorObjectInstancing::m_prefab)
            .Field("m_useLocal", &AnimatorObjectInstancing::m_useLocal)
            .Field("m_position", &AnimatorObjectInstancing::m_position)
            .Field("m_rotation", &AnimatorObjectInstancing::m_rotation)
            .Field("m_scale", &AnimatorObjectInstancing::m_scale)
            .Field("destroyOnEnter", &AnimatorObjectInstancing::destroyOnEnter)
            .Field("destroyOnExit", &AnimatorObjectInstancing::destroyOnExit)
            .Field("destroyDelay", &AnimatorObjectInstancing::destroyDelay)
            .Field("destroyTime", &AnimatorObjectInstancing::destroyTime);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<engine::GameObject> m_prefab;
    bool m_useLocal = true;
    engine::Vector3 m_position{0.0f};
    engine::Vector3 m_rotation{0.0f};  // Euler degrees
    engine::Vector3 m_scale{1.0f};
    bool destroyOnEnter = false;
    bool destroyOnExit = false;
    float destroyDelay = 5.0f;
    float destroyTime = 5.0f;
    // The last instance made and not yet retired.
    engine::Ref<engine::GameObject> instance;

private:
    void Retire();
};

}  // namespace ZK
