/*
 * Moves a rigid body along a chain of points in three phases: waiting for the runner, driving, and
 * stopped. Each driving step picks the segment from the distance to the first point, moves the
 * body, tilts the visible object by the direction MoveTovo returns, and then measures that
 * distance again for the next step. m_isMove and m_isStop are latches that nothing here clears, so
 * a vehicle drives once.
 */
#include "track/obstacles/tovo_controller_path.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace {
// A local direction with less lateral part than this goes straight.
constexpr float kStraightX = 0.01f;
}  // namespace

void TovoControllerPath::Describe(engine::TypeBuilder<TovoControllerPath>& type) {
    type.Field("m_points", &TovoControllerPath::m_points)
        .Field("m_pointDistances", &TovoControllerPath::m_pointDistances)
        .Field("m_minDistanceToMove", &TovoControllerPath::m_minDistanceToMove)
        .Field("m_tovoRb", &TovoControllerPath::m_tovoRb)
        .Field("m_tovoGo", &TovoControllerPath::m_tovoGo)
        .Field("m_pathDistance", &TovoControllerPath::m_pathDistance)
        .Field("m_lineChangeRotation", &TovoControllerPath::m_lineChangeRotation)
        .Field("m_speedRotation", &TovoControllerPath::m_speedRotation);
}

bool TovoControllerPath::IsMoveTovo() const {
    const engine::Rigidbody* body = m_tovoRb.Get();
    const ZorvikCharacter* runner = m_character.Get();
    return body && runner &&
           glm::distance(body->transform().position(), runner->transform().position()) < m_minDistanceToMove;
}

void TovoControllerPath::Start() {
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
}

void TovoControllerPath::FixedUpdate() {
    if (m_isStop) return;
    if (!m_isMove) {
        // Once true the runner's distance is no longer tested, and driving begins with the next
        // fixed step.
        m_isMove = IsMoveTovo();
        return;
    }
    engine::Rigidbody* body = m_tovoRb.Get();
    const ZorvikCharacter* runner = m_character.Get();
    const int target = FindTarget();
    if (!body || !runner || target < 1) return Stop();
    const engine::GameObject* from = m_points[static_cast<std::size_t>(target - 1)].Get();
    const engine::GameObject* to = m_points[static_cast<std::size_t>(target)].Get();
    const engine::Vector3 direction = engine::Normalize(to->transform().position() - from->transform().position());
    // Two points at the same place give no direction to drive in, so the chain ends there.
    if (direction == engine::Vec3::zero) return Stop();
    // Compared in MoveTovo with the body's local x, which needs the points and the body to share
    // the same parent space.
    m_targetPositionChanceLine = to->transform().localPosition();
    const engine::Vector3 local = body->transform().InverseTransformDirection(direction);
    RotateTovo(MoveTovo(direction, local, runner->currentSpeed()));
    const engine::GameObject* first = m_points.front().Get();
    // A straight line from the first point, not a sum of steps, so m_pointDistances must be
    // measured the same way where the chain bends.
    m_tovoDistanceFromInitPoint = glm::distance(first->transform().position(), body->transform().position());
}

int TovoControllerPath::FindTarget() const {
    const float s = m_tovoDistanceFromInitPoint;
    // The shorter list sets the usable length. With distances 0, 10 and 25, a value of 12 lies in
    // the second segment and returns 2, while 25 or more returns -1. The distances must ascend,
    // and a value below the first one also returns -1, which stops the vehicle.
    const std::size_t count = std::min(m_points.size(), m_pointDistances.size());
    if (count < 2 || s >= m_pointDistances[count - 1]) return -1;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (m_pointDistances[i] > s || s >= m_pointDistances[i + 1]) continue;
        if (!m_points[i] || !m_points[i + 1]) return -1;
        return static_cast<int>(i + 1);
    }
    return -1;
}

void TovoControllerPath::Stop() {
    m_isStop = true;
    if (engine::Rigidbody* body = m_tovoRb.Get()) engine::Destroy(body);
}

engine::Vector3 TovoControllerPath::MoveTovo(const engine::Vector3& direction, const engine::Vector3& local,
                                             const float runnerSpeed) {
    engine::Rigidbody* body = m_tovoRb.Get();
    const float x = body->transform().localPosition().x;
    // The lane change is done when the body has passed the target sideways in its direction of
    // travel: heading right toward x = 2, it is done at 2.1. A direction with no lateral part is
    // followed as it is.
    const bool laneReached = (local.x < 0.0f && x < m_targetPositionChanceLine.x) ||
                             (local.x > 0.0f && x > m_targetPositionChanceLine.x);
    const engine::Vector3 heading = laneReached ? body->transform().forward() : direction;
    body->MovePosition(body->transform().position() + heading * runnerSpeed * engine::Time::fixedDeltaTime());
    // Forward has no lateral part, so RotateTovo brings the tilt back to 0.
    return laneReached ? engine::Vec3::forward : local;
}

void TovoControllerPath::RotateTovo(const engine::Vector3& local) {
    engine::GameObject* tilting = m_tovoGo.Get();
    if (!tilting) return;
    float target = 0.0f;
    if (local.x < -kStraightX) target = -m_lineChangeRotation;
    if (local.x > kStraightX) target = m_lineChangeRotation;
    engine::Vector3 euler = tilting->transform().localEulerAngles();
    // The clamp keeps a long step from overshooting. At speed 10 and a step of 0.02 seconds the
    // fraction is 0.2, so a turn from 0 to 5 degrees goes to 1, then 1.8, easing in.
    const float fraction = engine::Mathf::Clamp(m_speedRotation * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    // DeltaAngle takes the short way round, so going from 359 to 5 degrees turns by 6 and not back
    // by 354.
    euler.y += engine::Mathf::DeltaAngle(euler.y, target) * fraction;
    tilting->transform().SetLocalEulerAngles(euler);
}
