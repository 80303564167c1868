/*
 * Classifies a runner's tag as hidden, near or far from its arguments alone; the clamped point is
 * filled in even for a hidden tag.
 */
#include "race/screens/name_tag_placement.h"

#include <algorithm>
#include <cmath>

namespace NameTagPlacement {

Tag Place(const Settings& settings, const glm::vec2 viewport, const bool behind, const float distance) {
    Tag tag;
    tag.viewport = {std::clamp(viewport.x, settings.viewportMin, settings.viewportMax),
                    std::clamp(viewport.y, settings.viewportMin, settings.viewportMax)};
    if (behind) return tag;
    // Clamping puts an off-screen x exactly on a limit, so the strict comparisons reject it.
    const bool insideX = settings.viewportMin < tag.viewport.x && tag.viewport.x < settings.viewportMax;
    if (distance <= settings.distanceChangeIndicator && insideX) {
        tag.kind = Kind::Near;
        // With the default settings, distance 5 gives 0.75, while 12 gives 0.4 and is raised to
        // 0.6.
        const float scale = std::fabs(distance / settings.distanceChangeIndicator - 1.0f);
        tag.scale = std::clamp(scale, settings.maxSizeReduceIndicator, 1.0f);
        return tag;
    }
    tag.kind = Kind::Far;
    return tag;
}

}  // namespace NameTagPlacement
