#include "engine/rendering/render_settings.h"

namespace engine {

namespace {
struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
};

State& Settings() {
    static State state;
    return state;
}
}  // namespace

bool RenderSettings::fog() { return Settings().fog; }
void RenderSettings::SetFog(bool enabled) { Settings().fog = enabled; }
const Color& RenderSettings::fogColor() { return Settings().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { Settings().fogColor = color; }

}  // namespace engine
