/*
 * Pure geometry that turns a finger's displacement into a length, an angle and then a direction.
 */
#include "minigame/input/swipe_sector.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Zorvik::MiniGame {

namespace {
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

float SwipeCentimetres(const glm::vec2 from, const glm::vec2 to, const float dpi) {
    return glm::distance(from, to) / dpi * kCentimetresPerInch;
}

float SwipeAngle(const glm::vec2 displacement) {
    const float length = glm::length(displacement);
    if (length <= 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    const float unsigned_ = std::acos(std::clamp(displacement.x / length, -1.0f, 1.0f)) * kDegreesPerRadian;
    // acos covers only 0 to 180, so downward moves are mirrored: (0, -1) gives 360 - 90 = 270.
    return displacement.y < 0.0f ? 360.0f - unsigned_ : unsigned_;
}

Direction SwipeSector(const float angle, const float d) {
    // With d = 25, Down is 245 to 335, Right 335 through 0 to 65, Up 65 to 155 and Left 155 to
    // 245.
    if (angle > 270.0f - d && angle < 360.0f - d) return Direction::Down;
    if (angle > 360.0f - d || angle < 90.0f - d) return Direction::Right;
    if (angle > 90.0f - d && angle < 180.0f - d) return Direction::Up;
    if (angle > 180.0f - d && angle < 270.0f - d) return Direction::Left;
    return Direction::None;
}

}  // namespace Zorvik::MiniGame
