#pragma once

#include <glm/vec2.hpp>

#include "minigame/state/game_state.h"

namespace Zorvik::MiniGame {

// A screen distance in pixels as centimetres on a screen of the given dots per inch.
float SwipeCentimetres(glm::vec2 from, glm::vec2 to, float dpi);
// The angle of a displacement counter-clockwise from the screen's right, in [0, 360) degrees.
float SwipeAngle(glm::vec2 displacement);
// The direction of the angle's sector, the sectors rotated clockwise by deltaAngle degrees;
// None on a boundary.
Direction SwipeSector(float angle, float deltaAngle);

}  // namespace Zorvik::MiniGame
