/*
 * Moves a character between cells and animates its bouncing through coroutines. Move fills m_leg,
 * which MoveTween advances one frame at a time through StepMove, so a new target can replace the
 * old one while the same routine keeps running. Bouncing is split in two: Hop changes the height
 * of the object itself, while PivotTween turns and shifts the first child in local space. Hop
 * calls ChangeDirection at its start and at each landing, and StopHops must end the hop, turn and
 * straighten routines before another bounce phase begins.
 */
#include "minigame/character/follower.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "minigame/character/character_controller.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kStillDistance = 1e-5f;
constexpr float kRotationShare = 3.0f;
constexpr float kMinTurn = 30.0f;
constexpr float kMaxTurn = 90.0f;
constexpr float kTumblePitch = -90.0f;
constexpr float kTumbleRadius = 0.45f;
constexpr float kProbeHeight = 100.0f;

// A duration of zero or less counts as finished, which avoids a division by zero and lets the
// tween end at its first step.
float Fraction(const float elapsed, const float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

void Stop(engine::Component& owner, engine::Coroutine& routine) {
    if (routine) owner.StopCoroutine(routine);
    routine = {};
}
}  // namespace

void Follower::Start() { m_targetPosition = transform().position(); }

engine::Transform* Follower::pivot() const {
    const auto& children = transform().children();
    return children.empty() ? nullptr : children.front();
}

void Follower::Move(const engine::Vector3& newPosition, const engine::Quaternion& newRotation, const float moveTime) {
    // The leg starts from the present pose, so a retarget halfway does not jump. Clearing arrived
    // also lets a tween that has just reached its old target carry on with the new one.
    m_leg = {transform().position(), transform().rotation(), newPosition, newRotation, moveTime, 0.0f, false, -1};
    if (m_move.IsRunning()) {
        // The running tween takes the new leg; its first frame is applied now, as a new routine's would be.
        if (!pause) StepMove();
        return;
    }
    m_move = StartCoroutine(MoveTween());
}

void Follower::Move(const engine::Vector3& newPosition, const float moveTime) {
    engine::Vector3 travel = newPosition - transform().position();
    // Normalising a zero vector would give NaN, so very short travel becomes zero instead.
    travel = glm::length(travel) > kStillDistance ? glm::normalize(travel) : engine::Vector3(0.0f);
    travel.y = 0.0f;
    // A purely vertical move ends up here as well, since its direction is zero once y is dropped.
    const bool still = travel == engine::Vector3(0.0f);
    Move(newPosition, still ? transform().rotation() : engine::Quat::YawLookRotation(travel), moveTime);
}

// The turn and straighten routines both write the pivot's local pose and would fight if they
// overlapped. A running Move is not stopped.
void Follower::StopHops() {
    Stop(*this, m_hop);
    Stop(*this, m_turn);
    Stop(*this, m_straighten);
}

void Follower::StartBounce() {
    StopHops();
    m_hop = StartCoroutine(Hop());
}

void Follower::StopBounce() {
    StopHops();
    m_straighten = StartCoroutine(PivotTween(engine::Quat::identity, engine::Vector3(0.0f), kTurnTime, true));
}

void Follower::ChangeDirection() {
    const engine::Transform* const turned = pivot();
    if (!turned) return;
    const engine::Vector3 euler = engine::Quat::EulerAngles(turned->localRotation());
    const float turn = engine::Random::Range(kMinTurn, kMaxTurn);
    // The integer range excludes its upper bound, so it yields -1 or 0 and each direction is
    // equally likely.
    const float sign = engine::Random::Range(-1, 1) < 0 ? -1.0f : 1.0f;
    const float yaw = euler.y + sign * turn;
    const float radians = glm::radians(yaw);
    Stop(*this, m_turn);
    // The pivot also shifts 0.45 units towards its new yaw. From yaw 0 with a turn of +60 degrees,
    // the local offset becomes about (0.39, 0, 0.225).
    m_turn = StartCoroutine(PivotTween(engine::Quat::Euler(kTumblePitch, yaw, euler.z),
                                       engine::Vector3(kTumbleRadius * std::sin(radians), 0.0f, kTumbleRadius * std::cos(radians)),
                                       kTurnTime, false));
}

void Follower::StepMove() {
    // MoveTween compares this stamp with the current frame, so a leg already stepped by Move does
    // not advance twice in one frame.
    m_leg.steppedFrame = engine::Time::frameCount();
    m_leg.elapsed += engine::Time::deltaTime();
    // Clamping makes a long frame land exactly on the target instead of beyond it.
    const float f = engine::Mathf::Clamp01(Fraction(m_leg.elapsed, m_leg.duration));
    m_leg.arrived = f >= 1.0f;
    // Position uses f and rotation uses 3f: with a move time of 0.3 s, after 0.05 s the character
    // has covered a sixth of the way and half of the turn.
    transform().SetPositionAndRotation(m_leg.start + (m_leg.target - m_leg.start) * f,
                                       engine::Quat::Lerp(m_leg.startRotation, m_leg.targetRotation,
                                                          engine::Mathf::Clamp01(kRotationShare * f)));
}

engine::Routine Follower::MoveTween() {
    while (!m_leg.arrived && !pause) {
        // A leg given earlier in this frame has had its frame already.
        if (m_leg.steppedFrame != engine::Time::frameCount()) StepMove();
        co_await engine::WaitForNextFrame();
    }
}

// The targets are taken by value because the routine outlives the call that starts it, and
// references to the caller's temporaries would dangle after the first suspension.
engine::Routine Follower::PivotTween(const engine::Quaternion targetRotation, const engine::Vector3 targetPosition,
                                     const float duration, const bool playMoveAtEnd) {
    engine::Transform* const turned = pivot();
    if (turned) {
        const engine::Quaternion startRotation = turned->localRotation();
        const engine::Vector3 startPosition = turned->localPosition();
        float elapsed = 0.0f;
        float f = 0.0f;
        // The value for f >= 1 is never applied: the pivot rests just short of the target.
        while (f < 1.0f && !pause) {
            // The pose is applied before time advances, so the first frame shows the starting
            // pose.
            turned->SetLocalRotation(engine::Quat::Lerp(startRotation, targetRotation, f));
            turned->SetLocalPosition(startPosition + (targetPosition - startPosition) * engine::Mathf::Clamp01(f));
            elapsed += engine::Time::deltaTime();
            f = Fraction(elapsed, duration);
            co_await engine::WaitForNextFrame();
        }
    }
    if (!playMoveAtEnd) co_return;
    // A character without a pivot gets here at once, so the closing animation does not depend on
    // having one.
    if (CharacterController* const character = GetComponent<CharacterController>()) {
        character->PlayMove(CharacterController::kRandomMove);
    }
}

float Follower::FloorUnder(const engine::Vector3& p) const {
    std::vector<engine::RaycastHit> hits;
    const int mask = 1 << gameObject().layer();
    // The sweep starts 100 units above p, so surfaces higher than the character are found too.
    gameObject().world().physics().SphereCastAll(p + engine::Vector3(0.0f, kProbeHeight, 0.0f), kProbeRadius,
                                                  engine::Vector3(0.0f, -1.0f, 0.0f), hits, engine::Physics::kInfinity, mask);
    float floor = 0.0f;
    for (const engine::RaycastHit& hit : hits) {
        // The character's own colliders are recognised by having this transform as their root,
        // which requires this object to be at the top of its hierarchy.
        if (!hit.collider || &hit.collider->gameObject().transform().root() == &transform()) continue;
        floor = std::max(floor, hit.point.y);
    }
    return floor;
}

// Alternates between a rise and a fall, each timed by kLegTime, until it is stopped or paused. The
// fraction f restarts at 0 with each phase, and start holds the height the phase begins from. The
// first peak is an absolute height of 3; later peaks are measured from the surface landed on.
engine::Routine Follower::Hop() {
    bool goingUp = true;
    float f = 0.0f;
    float elapsed = 0.0f;
    float peak = kFirstPeak;
    ChangeDirection();
    engine::Vector3 start = transform().position();
    while (!pause) {
        const engine::Vector3 p = transform().position();
        float y = p.y;
        if (goingUp) {
            y = start.y + (peak - start.y) * engine::Mathf::Clamp01(m_animationCurve.Evaluate(f));
            if (f >= 1.0f) {
                f = 0.0f;
                elapsed = 0.0f;
                goingUp = false;
                start = p;
            }
        } else {
            const float floor = FloorUnder(p);
            // The fall plays the rise curve backwards and aims at height 0, not at the floor. With
            // a linear curve and a start at 3, y is 1.5 at half time, so a floor at 1.6 ends the
            // fall there.
            y = start.y + (0.0f - start.y) * engine::Mathf::Clamp01(1.0f - m_animationCurve.Evaluate(1.0f - f));
            if (floor >= y) {
                ChangeDirection();
                f = 0.0f;
                elapsed = 0.0f;
                goingUp = true;
                // Landing on a floor at 1.6 sets the next peak to 2.2.
                peak = floor + kPeakAboveLanding;
                start = engine::Vector3(p.x, floor, p.z);
            }
        }
        // Only the height is changed; x and z are written back as read in this frame, so sideways
        // movement made elsewhere between frames is kept.
        transform().SetPosition(engine::Vector3(p.x, y, p.z));
        elapsed += engine::Time::deltaTime();
        f = elapsed / kLegTime;
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace Zorvik::MiniGame
