#pragma once

#include <glm/vec3.hpp>

#include "engine/math/color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class Material;

// Process-wide scene render settings: fog, ambient light, the one directional light and the
// skybox material. Headless they are only state; the window backend reads them when it draws.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool enabled);
    static const Color& fogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);

    static const Color& ambientLight();
    static void SetAmbientLight(const Color& color);
    // The direction the light travels, in world space (normalised when drawn).
    static const glm::vec3& sunDirection();
    static void SetSunDirection(const glm::vec3& direction);
    static const Color& sunColor();
    static void SetSunColor(const Color& color);

    // The scene's skybox material, not owned; null for none. Whoever sets it puts the previous
    // one back before the material goes.
    static Material* skybox();
    static void SetSkybox(Material* material);
};

}  // namespace engine
