#pragma once

namespace engine {

// The process-wide graphics quality level (0 the lowest), as the device settings choose it.
// Headless it is only state.
class QualitySettings {
public:
    static int GetQualityLevel();
    // Negative levels are taken as 0.
    static void SetQualityLevel(int level);
};

}  // namespace engine
