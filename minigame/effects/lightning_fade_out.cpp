/*
 * Lowers the tint's alpha from a coroutine that reads the clock advanced by Update; each enable
 * resets both the clock and the alpha.
 */
#include "minigame/effects/lightning_fade_out.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

void LightningFadeOut::Awake() {
    m_lineRenderer = GetComponent<engine::MeshRenderer>();
    if (m_lineRenderer) initialAlpha = m_lineRenderer->material().GetColor(MiniGameTexts::kTintColor).a;
}

void LightningFadeOut::OnEnable() {
    elapsedTime = 0.0f;
    SetAlpha(initialAlpha);
    m_fade = StartCoroutine(Fade());
}

void LightningFadeOut::OnDisable() {
    if (m_fade) StopCoroutine(m_fade);
    m_fade = {};
}

void LightningFadeOut::Update() { elapsedTime += engine::Time::deltaTime(); }

void LightningFadeOut::SetAlpha(const float alpha) const {
    if (!m_lineRenderer) return;
    engine::Material& material = m_lineRenderer->material();
    // The current tint is read first so that only its alpha changes.
    engine::Color tint = material.GetColor(MiniGameTexts::kTintColor);
    tint.a = alpha;
    material.SetColor(MiniGameTexts::kTintColor, tint);
}

engine::Routine LightningFadeOut::Fade() {
    while (true) {
        co_await engine::WaitForSeconds(kStep);
        // With fadeTime 0.5, 0.2 seconds elapsed give t = 0.4 and alpha 0.6. A fadeTime of zero or
        // less finishes at the first step.
        const float t = fadeTime > 0.0f ? engine::Mathf::Clamp01(elapsedTime / fadeTime) : 1.0f;
        SetAlpha(1.0f - t);
        if (t >= 1.0f) co_return;
    }
}

}  // namespace Zorvik::MiniGame
