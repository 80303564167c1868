/*
 * Runs a floating text as one coroutine that ends by destroying its object, so ShowText is a
 * one-shot call. Show waits, writes the text and records each mesh's colour, then moves and fades
 * by the same clamped fraction.
 */
#include "minigame/items/text_fade_effect.h"

#include <string>

#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "minigame/effects/set_render_queue.h"

namespace Zorvik::MiniGame {

void TextFadeEffect::Describe(engine::TypeBuilder<TextFadeEffect>& type) {
    type.Field("textMeshes", &TextFadeEffect::m_textMeshes).Field("textTransform", &TextFadeEffect::m_textTransform);
}

void TextFadeEffect::ShowText(const std::string_view text, const float delay, const float duration,
                              const engine::Vector3& offset, const bool overAll) {
    if (overAll) {
        SetRenderQueue* const queue = gameObject().AddComponent<SetRenderQueue>();
        queue->queue = kOverAllQueue;
        queue->Apply();
    }
    // Copies the text, because the view may dangle once the coroutine first suspends.
    StartCoroutine(Show(std::string(text), delay, duration, offset));
}

engine::Routine TextFadeEffect::Show(const std::string text, const float delay, const float duration,
                                     const engine::Vector3 offset) {
    // Unscaled time lets the delay pass while the time scale is 0; the fade below uses deltaTime
    // and stands still then.
    for (double waited = 0.0; waited < delay; waited += engine::Time::unscaledDeltaTime()) co_await engine::WaitForNextFrame();
    std::vector<engine::Color> colors;
    for (const engine::Ref<engine::TextMesh>& mesh : m_textMeshes) {
        if (mesh) mesh->text = text;
        // A missing mesh still adds a colour, keeping colors[i] in step with m_textMeshes[i].
        colors.push_back(mesh ? mesh->color : engine::Color::white());
    }
    float elapsed = 0.0f;
    while (true) {
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
        // A duration of zero gives 2, past the end test, so the first step finishes.
        const float f = duration > 0.0f ? elapsed / duration : 2.0f;
        const float shown = engine::Mathf::Clamp01(f);
        if (m_textTransform) m_textTransform->transform().SetLocalPosition(offset * shown);
        for (std::size_t i = 0; i < m_textMeshes.size(); ++i) {
            if (engine::TextMesh* const mesh = m_textMeshes[i].Get()) {
                // The recorded alpha is not used: at shown = 0.25 the text has alpha 0.75.
                mesh->color = engine::Color(colors[i].r, colors[i].g, colors[i].b, 1.0f - shown);
            }
        }
        if (f > 1.0f) {
            gameObject().world().Destroy(&gameObject());
            co_return;
        }
    }
}

}  // namespace Zorvik::MiniGame
