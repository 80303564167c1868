#pragma once

#include <glm/vec2.hpp>

// Where and how a runner's name tag shows on the race HUD, from the runner's point in viewport
// units and its distance to the local runner.
namespace NameTagPlacement {

struct Settings {
    float viewportMin = 0.1f;
    float viewportMax = 0.9f;
    // Up to this distance a runner on screen gets the near tag.
    float distanceChangeIndicator = 20.0f;
    // The smallest scale of the near tag.
    float maxSizeReduceIndicator = 0.6f;
};

enum class Kind { Hidden, Near, Far };

struct Tag {
    Kind kind = Kind::Hidden;
    // Uniform scale of the near tag; 1 for the far tag.
    float scale = 1.0f;
    // The viewport point clamped to [viewportMin, viewportMax] on both axes.
    glm::vec2 viewport{0.0f};
};

// A runner behind the local one has no tag. Otherwise the near tag when the runner is within
// `distanceChangeIndicator` and its clamped x lies strictly inside the range (y is not tested),
// scaled by |d / distanceChangeIndicator - 1| within [maxSizeReduceIndicator, 1]: closer
// runners get bigger tags. The far tag in every other case, also at the screen's edges.
Tag Place(const Settings& settings, glm::vec2 viewport, bool behind, float distance);

}  // namespace NameTagPlacement
