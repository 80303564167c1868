#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "run/rules/revive_type.h"

namespace engine {
class Rigidbody;
}
class ZorvikCharacter;

// An oncoming vehicle among a module's obstacles. One frame after it starts it places itself
// ahead of its module position by the distance it covers while the runner reaches its pivot,
// then drives down the path toward the runner at its speed scaled by the runner's present
// over initial speed, and stands still while the runner does. A speed of 0 makes a parked
// vehicle that never sets up. Lose halts it, Revive drives it on.
class TovoController : public engine::Component {
    ENGINE_COMPONENT(TovoController)
public:
    static void Describe(engine::TypeBuilder<TovoController>& type);

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    engine::GameObject* pivot() const { return m_pivot.Get(); }
    void SetPivot(engine::GameObject* pivot) { m_pivot = pivot; }
    bool initialized() const { return m_initialized; }
    bool active() const { return m_active; }
    float distance() const { return m_distance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnGameLose();
    virtual void OnGameRevive(ReviveType reviveType);
    // Sets the vehicle up from its module position, its pivot and the runner; see the class.
    virtual void Init();
    void FixedUpdate() override;

private:
    engine::Routine StartRoutine();
    void Subscribe(bool add);
    // The runner's speed at set-up, which distances are scaled by; refused (logged) when 0.
    bool TakeInitialSpeed(const ZorvikCharacter& runner);

    engine::Ref<engine::GameObject> m_pivot;
    float m_speed = 0.0f;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    bool m_initialized = false;
    bool m_active = false;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    float m_distance = 0.0f;
    float m_charInitialSpeed = 0.0f;
    float m_tovoGlobalDistance = 0.0f;
    float m_pivotGlobalDistance = 0.0f;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Vector3 m_facing{0.0f};  // the path direction the body was last turned against
};
