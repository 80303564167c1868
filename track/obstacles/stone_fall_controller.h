#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// A stone that falls in front of the runner once: its trigger activator is moved out in
// proportion to the runner's speed over the rules' base speed, so the fall starts the same
// time before the runner arrives; the first runner contact plays a random fall state, and the
// fallen stone's collider shows once the animator has left "notAnim" and come back to it.
class StoneFallController : public engine::Component {
    ENGINE_COMPONENT(StoneFallController)
public:
    static void Describe(engine::TypeBuilder<StoneFallController>& type);

    // obj's position moved along the world back axis, expressed in the stone's local axes, by
    // d x current / base - d, where d is the stone's distance to obj.
    engine::Vector3 GetPositionBySpeed(const engine::Transform& obj, float baseSpeed, float currentSpeed) const;
    bool isActiveTramp() const { return m_isActiveTramp; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ShowColliderAfterFall();

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::GameObject> m_fallCollider;
    engine::Ref<engine::GameObject> m_triggerActivator;
    std::vector<std::string> m_fallAnimNames;
    bool m_isActiveTramp = false;
};
