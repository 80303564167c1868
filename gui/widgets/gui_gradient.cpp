/*
 * Builds a full-screen black image at run time and fades it in and out over the screens.
 * ShowGradient creates the object, copies the settings into the component and registers it; Start
 * then launches Fade, which raises the alpha, holds, lowers it and finally destroys the object.
 * The two stop flags are shared state: Fade polls them each frame while it holds, and
 * ContinueGradient clears them from outside. Timing is unscaled, so a paused game still fades.
 */
#include "gui/widgets/gui_gradient.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/widget_texts.h"

namespace {

// The overlay sits this far in front of the screens.
constexpr float kDepth = -200.0f;

// Progress of a step of `duration` seconds after `elapsed`; a step without length is done.
float Ratio(double elapsed, float duration) {
    // Written as a negated comparison so that a NaN duration also counts as done.
    if (!(duration > 0.0f)) return 1.0f;
    return std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
}

// Null when there is no manager or no canvas above it; ShowGradient then leaves the overlay
// without a parent.
engine::Transform* ManagerCanvas() {
    const UI::GUIManager* manager = UI::GUIManager::instance();
    engine::ui::Canvas* canvas = manager ? manager->gameObject().GetComponentInParent<engine::ui::Canvas>() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

}  // namespace

GUIGradient* GUIGradient::ShowGradient(float appearDuration, float solidColorDuration, float disappearDuration,
                                       bool stopBeforeMaxGradient, bool stopAfterMaxGradient,
                                       UI::Action degradedFinishedCallback, UI::Action degradedShowCompleteCallback) {
    engine::GameObject* object = engine::World::Current().CreateGameObject(WidgetTexts::kGradientObjectName);
    if (engine::Transform* canvas = ManagerCanvas()) {
        object->transform().SetParent(canvas, false);
    } else {
        engine::Log::Warning(WidgetTexts::kNoGradientCanvas);
    }
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the overlay over its whole parent.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    glm::vec3 position = object->transform().localPosition();
    position.z = kDepth;
    object->transform().SetLocalPosition(position);
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = engine::Color::black();

    auto* gradient = object->AddComponent<GUIGradient>();
    gradient->m_appearDuration = appearDuration;
    gradient->m_colorSolidDuration = solidColorDuration;
    gradient->m_disappearDuration = disappearDuration;
    gradient->m_stopBeforeMaxGradient = stopBeforeMaxGradient;
    gradient->m_stopAfterMaxGradient = stopAfterMaxGradient;
    gradient->m_degradedFinishedcallback = std::move(degradedFinishedCallback);
    gradient->m_degradedShowCompleteCallback = std::move(degradedShowCompleteCallback);
    engine::SceneService<GUIGradient>::Register(*gradient);
    return gradient;
}

GUIGradient* GUIGradient::ShowGradient(float duration) {
    // A duration of 1 gives 0.5 s in, no solid time and 0.5 s out, with no holds.
    return ShowGradient(duration / 2.0f, 0.0f, duration / 2.0f, false, false, nullptr, nullptr);
}

void GUIGradient::ContinueGradient() {
    if (GUIGradient* gradient = instanceGradient()) gradient->Continue();
}

void GUIGradient::Continue() {
    // One call clears one flag, so a gradient made with both holds needs two calls before it fades
    // out.
    if (m_stopAfterMaxGradient) {
        m_stopAfterMaxGradient = false;
    } else {
        m_stopBeforeMaxGradient = false;
    }
}

void GUIGradient::Start() {
    m_image = GetComponent<engine::ui::Image>();
    StartCoroutine(Fade());
}

void GUIGradient::SetAlpha(float alpha) const {
    if (engine::ui::Image* image = m_image.Get()) image->color.a = alpha;
}

engine::Routine GUIGradient::Fade() {
    double elapsed = 0.0;
    while (true) {
        const float ratio = Ratio(elapsed, m_appearDuration);
        SetAlpha(ratio);
        // The alpha is set before this test, so the full value is applied even when the duration
        // is zero.
        if (ratio >= 1.0f) break;
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::state().unscaledDeltaTime;
    }
    // Called at full black and ahead of the holds, so the screen behind can be swapped while it is
    // covered.
    if (m_degradedShowCompleteCallback) m_degradedShowCompleteCallback();
    while (m_stopBeforeMaxGradient) co_await engine::WaitForNextFrame();
    if (m_colorSolidDuration > 0.0f) co_await engine::WaitForSecondsRealtime(m_colorSolidDuration);
    while (m_stopAfterMaxGradient) co_await engine::WaitForNextFrame();

    elapsed = 0.0;
    while (true) {
        const float ratio = Ratio(elapsed, m_disappearDuration);
        SetAlpha(1.0f - ratio);
        if (ratio >= 1.0f) break;
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::state().unscaledDeltaTime;
    }
    // Order matters: the callback runs while this gradient is still registered, and the object,
    // which carries this routine, is destroyed last.
    if (m_degradedFinishedcallback) m_degradedFinishedcallback();
    engine::SceneService<GUIGradient>::Unregister(*this);
    engine::World::Current().Destroy(&gameObject());
}
