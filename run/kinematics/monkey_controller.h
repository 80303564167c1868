#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"
#include "foundation/events/handler_chain.h"

namespace engine {
class Animator;
}
class KinematicRigidbodyCharacterMotor;
class ZorvikCharacter;

// The monkey that chases the runner: a second body on its own kinematic motor and animator.
// While chasing it comes up behind the runner, keeps close for a while repeating the runner's
// lane changes, jumps and crouches a short delay later, then falls back and leaves. It passes
// through whatever it runs into.
class MonkeyController : public engine::Component {
    ENGINE_COMPONENT(MonkeyController)
public:
    enum class MonkeyMovement { Jump = 0, MoveLeft = 1, MoveRight = 2, Crouch = 3 };
    struct MonkeyAction {
        float time = 0.0f;  // due time on the monkey's clock
        MonkeyMovement action = MonkeyMovement::Jump;
        float dataExtra = 0.0f;  // a jump's vertical speed
    };

    // Animator parameters of the monkey and the runner's crash float.
    static constexpr const char* kIsRun = "is_run";
    static constexpr const char* kJump = "jump";
    static constexpr const char* kMoveLeft = "move_left";
    static constexpr const char* kMoveRight = "move_right";
    static constexpr const char* kCrouch = "crouch";
    static constexpr const char* kForwardCrash = "forwardCrash";
    // A runner's forward crash below this is a hard crash that sends the monkey away.
    static constexpr float kHardCrash = -3.0f;
    static constexpr float kCatchUpFactor = 1.5f;
    static constexpr float kFallBackFactor = 0.5f;
    // Contacts flatter than this (|y| of the normal in the monkey's frame) are run through.
    static constexpr float kMaxContactNormalY = 0.33f;

    static void Describe(engine::TypeBuilder<MonkeyController>& type);

    engine::Animator* animator() const { return m_Animator.Get(); }
    KinematicRigidbodyCharacterMotor* motor() const { return m_Motor.Get(); }
    ZorvikCharacter* target() const { return m_TovoCharacter.Get(); }
    void SetTarget(ZorvikCharacter* character) { m_TovoCharacter = character; }
    bool isFollowing() const { return m_FallowTarget; }
    float fallowTimer() const { return m_FallowTimer; }
    const std::vector<MonkeyAction>& actions() const { return m_Actions; }

    void AddOnFallowCompleted(const Callback<>& handler) { m_onFallowCompleted.Add(handler); }
    void RemoveOnFallowCompleted(const Callback<>& handler);

    // Starts the chase when not chasing; always restarts the chase phase.
    void FallowTarget();
    void NotFallowTarget();
    // Stops the monkey and puts it on the runner.
    void ForceTargetPosition();
    // Queues a copy, due after the copy delay, unless one of that movement is pending.
    void AddAction(MonkeyMovement movement, float dataExtra);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // The runner copied: the one set, else the current rules' runner (none without rules).
    ZorvikCharacter* Runner();
    void StartChase();
    // Sets the chase speed; false once the monkey has fallen back far enough and left.
    bool Pace(float gap);
    void QueueCopies();
    void PerformDueActions();
    void Perform(const MonkeyAction& action);
    void OnLose();
    // Ends the chase: stopped, `onFallowCompleted` raised and the object deactivated.
    void Leave();
    void Complete();

    HandlerChain<> m_onFallowCompleted;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<KinematicRigidbodyCharacterMotor> m_Motor;
    float m_MinDistance = 2.0f;
    float m_MaxDistance = 6.0f;
    float m_FallowTime = 5.0f;
    float m_DelayCopyMove = 0.2f;
    bool m_FallowTarget = false;
    float m_FallowTimer = 0.0f;
    engine::Ref<ZorvikCharacter> m_TovoCharacter;
    float m_MonkeyTimer = 0.0f;
    std::vector<MonkeyAction> m_Actions;
};
