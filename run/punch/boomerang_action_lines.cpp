/*
 * Picks the lanes for one punch and turns them into world points. SetActionLines takes the
 * runner's lane and the street's lane limits, lets ChooseLanes pick and order the lanes, and asks
 * the path for a point in each at the stored distance. Without a street or a path the result is
 * empty.
 */
#include "run/punch/boomerang_action_lines.h"

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {
bool CoinFlip(engine::RandomGenerator& random) { return random.Range(0, 2) == 0; }
}  // namespace

BoomerangActionLines::BoomerangActionLines(const StreetController* street, const float distance, const int lines)
    : m_Street(street), m_distance(distance), m_lines(lines) {}

int BoomerangActionLines::GetCurrentLine() {
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    const KinematicRigidbodyCharacterMotor* const motor = runner ? runner->motor() : nullptr;
    return motor ? motor->nearestLane() : 0;
}

void BoomerangActionLines::UpdateLanesPos(const int charLane) {
    m_lanes = {.current = charLane,
               .right = charLane + 1,
               .farRight = charLane + 2,
               .left = charLane - 1,
               .farLeft = charLane - 2};
}

std::vector<engine::Vector3> BoomerangActionLines::SetActionLines() {
    std::vector<engine::Vector3> points;
    const PathController* const path = PathController::Instance();
    if (!m_Street || !path) return points;
    const int charLane = GetCurrentLine();
    for (const int lane : ChooseLanes(m_Street->minLane(), m_Street->maxLane(), charLane, engine::World::Current().random())) {
        points.push_back(path->GetPositionLaneIndex(m_distance, lane, true));
    }
    return points;
}

int BoomerangActionLines::FarLane(const int minLane, const int maxLane, engine::RandomGenerator& random) const {
    // Reached when at least one far lane lies inside the street's edge. On lanes -2..2 with the
    // runner in 1, farRight is 3 and off the street, so farLeft, -1, is taken.
    if (m_lanes.farLeft > minLane || m_lanes.farRight < maxLane) {
        return m_lanes.farRight > maxLane ? m_lanes.farLeft : m_lanes.farRight;
    }
    // Both far lanes on or beyond the street's edge lanes.
    return CoinFlip(random) ? m_lanes.farRight : m_lanes.farLeft;
}

std::vector<int> BoomerangActionLines::ChooseLanes(const int minLane, const int maxLane, const int charLane,
                                                   engine::RandomGenerator& random) {
    std::vector<int> chosen;
    if (m_lines <= 0) return chosen;
    // The sum is the lane count when lane 0 is on the street: -2..2 gives 5.
    if (m_lines >= std::abs(minLane) + std::abs(maxLane) + 1) {
        for (int lane = minLane; lane <= maxLane; ++lane) chosen.push_back(lane);
        return chosen;
    }
    UpdateLanesPos(charLane);
    // At an edge: from the edge inward, listed from the inner lane.
    if (charLane == minLane) {
        // On lanes -1..1 with the runner in -1 and two projectiles, this lists 0 and then -1.
        for (int lane = charLane + m_lines - 1; lane >= minLane; --lane) chosen.push_back(lane);
        return chosen;
    }
    if (charLane == maxLane) {
        // The mirror case: with the runner in 1 and two projectiles, it lists 0 and then 1.
        for (int lane = charLane - m_lines + 1; lane <= maxLane; ++lane) chosen.push_back(lane);
        return chosen;
    }
    chosen.push_back(m_lanes.current);
    // With a single projectile no coin is flipped, so the random generator does not advance.
    const bool rightFirst = m_lines > 1 && CoinFlip(random);
    if (m_lines > 1) chosen.push_back(rightFirst ? m_lanes.right : m_lanes.left);
    if (m_lines > 2) chosen.push_back(rightFirst ? m_lanes.left : m_lanes.right);
    if (m_lines > 3) chosen.push_back(FarLane(minLane, maxLane, random));
    return chosen;
}
