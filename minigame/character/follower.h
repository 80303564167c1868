#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Zorvik::MiniGame {

// Tweens a board character from cell to cell and plays the hops of a freshly grabbed one.
// Every routine advances by the scaled time step, so time scale 0 freezes it. The pivot (the
// first child) takes the tumble turns in local space while the object keeps its place.
class Follower : public engine::Component {
    ENGINE_COMPONENT_NAMED(Follower, "Zorvik.MiniGame.Follower")
public:
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kLegTime = 0.23f;
    static constexpr float kFirstPeak = 3.0f;
    static constexpr float kPeakAboveLanding = 0.6f;
    static constexpr float kProbeRadius = 0.25f;

    // Replaces the running move; the turn completes in the first third of the step.
    void Move(const engine::Vector3& newPosition, const engine::Quaternion& newRotation, float moveTime);
    // Faces the direction of travel (kept when there is none).
    void Move(const engine::Vector3& newPosition, float moveTime);
    void StartBounce();
    // Ends the hops and straightens the pivot over 0.3 s, then plays a random move animation.
    void StopBounce();
    // Turns the pivot to a new tumble yaw over 0.3 s.
    void ChangeDirection();

    const engine::Vector3& targetPosition() const { return m_targetPosition; }
    void SetTargetPosition(const engine::Vector3& position) { m_targetPosition = position; }
    const engine::AnimationCurve& animationCurve() const { return m_animationCurve; }
    void SetAnimationCurve(const engine::AnimationCurve& curve) { m_animationCurve = curve; }
    // While set, every running routine ends at its next frame without finishing.
    bool pause = false;

    void Start() override;

private:
    engine::Transform* pivot() const;
    void StopHops();
    // One frame of the current move.
    void StepMove();
    engine::Routine MoveTween();
    engine::Routine PivotTween(engine::Quaternion targetRotation, engine::Vector3 targetPosition, float duration,
                               bool playMoveAtEnd);
    engine::Routine Hop();
    // The highest hit under p on this object's layer, other objects only; 0 over nothing.
    float FloorUnder(const engine::Vector3& p) const;

    engine::Vector3 m_targetPosition{0.0f};
    engine::AnimationCurve m_animationCurve;
    // The current move. A new target restarts it in the running tween instead of a new routine:
    // the snake retargets every character on every step.
    struct MoveLeg {
        engine::Vector3 start{0.0f};
        engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 target{0.0f};
        engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool arrived = false;
        long long steppedFrame = -1;
    };
    MoveLeg m_leg;
    engine::Coroutine m_move;
    engine::Coroutine m_hop;
    engine::Coroutine m_turn;
    engine::Coroutine m_straighten;
};

}  // namespace Zorvik::MiniGame
