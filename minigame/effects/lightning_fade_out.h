#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/mesh_renderer.h"

namespace Zorvik::MiniGame {

// Fades the lightning bolt's tint ("_TintColor") out over fadeTime, every 0.1 s, from full
// each time it is enabled.
class LightningFadeOut : public engine::Component {
    ENGINE_COMPONENT_NAMED(LightningFadeOut, "Zorvik.MiniGame.LightningFadeOut")
public:
    static constexpr double kStep = 0.1;

    static void Describe(engine::TypeBuilder<LightningFadeOut>& type) {
        type.Field("fadeTime", &LightningFadeOut::fadeTime);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float fadeTime = 0.5f;
    float elapsedTime = 0.0f;
    float initialAlpha = 1.0f;
    // The bolt's renderer on the same object.
    engine::MeshRenderer* lineRenderer() const { return m_lineRenderer.Get(); }

private:
    void SetAlpha(float alpha) const;
    engine::Routine Fade();

    engine::Ref<engine::MeshRenderer> m_lineRenderer;
    engine::Coroutine m_fade;
};

}  // namespace Zorvik::MiniGame
