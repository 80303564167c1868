/*
 * Keeps one set of render settings for the whole process in a static that each accessor reaches
 * through Settings(). Setters store what they are given without clamping or normalising, and the
 * next read sees it. Nothing here locks, so calls from several threads need their own ordering.
 */
#include "engine/rendering/render_settings.h"

namespace engine {

namespace {
// What the getters report until a setter runs. Fog starts off; switching it on alone gives linear
// fog from 0 to 300.
struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    glm::vec3 sunDirection{-0.3f, -1.0f, 0.4f};
    Color sunColor{0.8f, 0.8f, 0.75f, 1.0f};
    Material* skybox = nullptr;
};

// Built on the first call, so other static initialisers can already use the settings.
State& Settings() {
    static State state;
    return state;
}
}  // namespace

bool RenderSettings::fog() { return Settings().fog; }
void RenderSettings::SetFog(bool enabled) { Settings().fog = enabled; }
// Refers to the live state: a caller that wants to restore the colour later must copy it, not keep
// the reference.
const Color& RenderSettings::fogColor() { return Settings().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { Settings().fogColor = color; }
FogMode RenderSettings::fogMode() { return Settings().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { Settings().fogMode = mode; }
float RenderSettings::fogDensity() { return Settings().fogDensity; }
void RenderSettings::SetFogDensity(float density) { Settings().fogDensity = density; }
float RenderSettings::fogStartDistance() { return Settings().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { Settings().fogStart = distance; }
float RenderSettings::fogEndDistance() { return Settings().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { Settings().fogEnd = distance; }
const Color& RenderSettings::ambientLight() { return Settings().ambient; }
void RenderSettings::SetAmbientLight(const Color& color) { Settings().ambient = color; }
const glm::vec3& RenderSettings::sunDirection() { return Settings().sunDirection; }
// The length is kept as given; even the default has length of about 1.12, so readers must
// normalise.
void RenderSettings::SetSunDirection(const glm::vec3& direction) { Settings().sunDirection = direction; }
const Color& RenderSettings::sunColor() { return Settings().sunColor; }
void RenderSettings::SetSunColor(const Color& color) { Settings().sunColor = color; }
Material* RenderSettings::skybox() { return Settings().skybox; }
void RenderSettings::SetSkybox(Material* material) { Settings().skybox = material; }

}  // namespace engine
