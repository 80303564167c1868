/*
 * Keeps one quality level for the whole process in a function-local static that starts at 0.
 */
#include "engine/rendering/quality_settings.h"

#include <algorithm>

namespace engine {

namespace {
int& Level() {
    static int level = 0;
    return level;
}
}  // namespace

int QualitySettings::GetQualityLevel() { return Level(); }

void QualitySettings::SetQualityLevel(const int level) { Level() = std::max(level, 0); }

}  // namespace engine
