#pragma once

#include <span>

#include "engine/math/color.h"

// One stroke of a brush into a scratch mask, both row-major with row 0 at the bottom. The brush's
// lower-left pixel lands on mask column c0, row r0; brush pixels beyond the mask are skipped.
// Every mask pixel under the brush whose alpha is not 0 takes the brush pixel's alpha, so a
// pixel already at 0 never changes again. Returns how many pixels reached alpha 0.
int BrushStroke(std::span<engine::Color> mask, int maskWidth, int maskHeight, std::span<const engine::Color> brush,
                int brushWidth, int brushHeight, int c0, int r0);
