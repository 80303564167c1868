/*
 * Fades an image's alpha in a coroutine and switches whether the layer blocks touches. FadeIn and
 * FadeOut stop the running fade before they start their own, so two fades never write the alpha in
 * turn. Both set the mask at once, not when the fade ends.
 */
#include "services/crosspromotion/background_controller.h"

#include <algorithm>

#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void BackgroundController::Describe(engine::TypeBuilder<BackgroundController>& type) {
    type.Field("m_collider", &BackgroundController::m_collider)
        .Field("m_collider2D", &BackgroundController::m_collider2D)
        .Field("m_Image", &BackgroundController::m_Image);
}

void BackgroundController::Start() { SetMaskActive(false); }

void BackgroundController::SetMaskActive(const bool active) {
    if (engine::ui::Image* const picture = m_Image.Get()) picture->raycastTarget = active;
    if (engine::Collider* const collider = m_collider.Get()) collider->SetEnabled(active);
    if (engine::Collider2D* const collider = m_collider2D.Get()) collider->SetEnabled(active);
}

void BackgroundController::FadeIn(const float fadeTime, const float alpha) {
    StopAllCoroutines();
    if (engine::ui::Image* const picture = m_Image.Get()) picture->SetEnabled(true);
    StartCoroutine(Fade(fadeTime, alpha));
    m_isActive = true;
    SetMaskActive(true);
}

void BackgroundController::FadeOut(const float fadeTime) {
    StopAllCoroutines();
    StartCoroutine(Fade(fadeTime, 0.0f));
    m_isActive = false;
    SetMaskActive(false);
}

engine::Routine BackgroundController::Fade(const float fadeTime, const float alpha) {
    engine::ui::Image* const picture = m_Image.Get();
    if (!picture) co_return;
    // The image can be destroyed while the fade waits for a frame, so it is held as a Ref and
    // fetched again on each pass.
    const engine::Ref<engine::ui::Image> image(picture);
    const float a0 = picture->color.a;
    float elapsed = 0.0f;
    while (true) {
        engine::ui::Image* const target = image.Get();
        if (!target) co_return;
        // A fade of no length ends at once.
        const float perc = fadeTime > 0.0f ? std::clamp(elapsed / fadeTime, 0.0f, 1.0f) : 1.0f;
        if (perc >= 1.0f) {
            target->color.a = alpha;
            co_return;
        }
        // Linear from the alpha found at the start: from 0.2 to 0.6 with half the time gone it
        // gives 0.2 + 0.5 * 0.4 = 0.4. A fade that replaces another therefore goes on without a
        // jump.
        target->color.a = a0 + perc * (alpha - a0);
        elapsed += static_cast<float>(gameObject().world().time().unscaledDeltaTime);
        co_await engine::WaitForNextFrame();
    }
}
