#pragma once

#include "engine/math/color.h"

namespace engine {

// Process-wide scene render settings. Headless they are only state; the window backend reads
// them when it draws.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool enabled);
    static const Color& fogColor();
    static void SetFogColor(const Color& color);
};

}  // namespace engine
