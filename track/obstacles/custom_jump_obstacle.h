#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"

namespace engine {
class Collider;
}
class ZorvikCharacter;

// An obstacle the runner clears with a special animated jump. While the runner is inside its
// trigger a jump request in the middle lane on the ground becomes a custom jump; during the
// jump's "Jump 1" state the obstacle's collider is off until late in the state. A jump asked
// for during a custom jump is carried for 0.5 s to the next such obstacle.
class CustomJumpObstacle : public engine::Component {
    ENGINE_COMPONENT(CustomJumpObstacle)
public:
    // The request carried between obstacles, one per world.
    struct SharedJump {
        bool jump = false;
    };

    static void Describe(engine::TypeBuilder<CustomJumpObstacle>& type);

    // Whether a jump request is carried in this obstacle's world.
    bool carriedJump() const;
    bool customJumpRunning() const { return m_CustomJumpRoutine.IsRunning(); }
    bool listening() const { return m_listening; }

    void OnCharacterJumpAttempt();
    void OnCharacterFrontCollision(const engine::Collision& contact);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    SharedJump& shared() const;
    void Subscribe(bool add);
    engine::Routine CustomJumpRoutine();
    engine::Routine PendingJumpRoutine();
    engine::Routine ForgetJumpRoutine();
    // Whether the runner's animator (layer 0) is in the state "Jump 1".
    bool InJumpState() const;

    engine::Ref<ZorvikCharacter> m_character;
    engine::Coroutine m_CustomJumpRoutine;
    engine::Ref<engine::Collider> col;
    bool m_listening = false;
};

namespace engine {
template <>
struct ServiceDefault<CustomJumpObstacle::SharedJump> {
    using type = CustomJumpObstacle::SharedJump;
};
}  // namespace engine
