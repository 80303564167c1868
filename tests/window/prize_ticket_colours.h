#pragma once

#include <cstdlib>

#include <glm/vec3.hpp>

namespace windowtest {

// The colours of a prize ticket on screen.
struct PrizeTicketColours {
    // The scratch cover's grey foil.
    static bool Foil(glm::ivec3 c) { return c.r > 80 && std::abs(c.r - c.g) < 8 && c.b >= c.r && c.b - c.r < 25; }
    // The prize camera's background.
    static bool RigBackground(glm::ivec3 c) { return std::abs(c.r - 41) + std::abs(c.g - 51) + std::abs(c.b - 97) < 15; }
    static bool Orange(glm::ivec3 c) { return c.r > 200 && c.g > 110 && c.g < 170 && c.b < 70; }
    static bool Yellow(glm::ivec3 c) { return c.r > 150 && c.g > 110 && c.b < 80 && c.r > c.b + 90; }
};

}  // namespace windowtest
