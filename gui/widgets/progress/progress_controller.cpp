/*
 * Sends a slider to a target and polls its value once per frame in a coroutine, so the bar's
 * motion stays in the slider and this class only reacts to it. Stars pop when the value read back
 * reaches their number, not on a timer of their own.
 */
#include "gui/widgets/progress/progress_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "gui/widgets/progress/slider_controller.h"
#include "gui/widgets/progress/stars_controller.h"
#include "gui/widgets/widget_texts.h"

void ProgressController::Describe(engine::TypeBuilder<ProgressController>& type) {
    type.Field("m_sliderController", &ProgressController::m_sliderController)
        .Field("m_starsController", &ProgressController::m_starsController)
        .Field("m_quantityStars", &ProgressController::m_quantityStars);
}

void ProgressController::SetPoints(const float points) { SetPoints(points, nullptr); }

void ProgressController::SetPoints(const float points, std::function<void()> callback) {
    if (!m_sliderController) {
        engine::Log::Error(WidgetTexts::kProgressWithoutSlider);
        return;
    }
    StartCoroutine(Progress(points, std::move(callback)));
}

engine::Routine ProgressController::Progress(float points, std::function<void()> callback) {
    SliderController* slider = m_sliderController.Get();
    // The bar stops at its ends, so a target outside them would never be reached.
    points = std::max(slider->GetMinValue(), std::min(points, slider->GetMaxValue()));
    slider->LerpValue(points);
    int next = 1;
    while (next <= m_quantityStars) {
        // Looked up again on every pass because the slider may go away while the coroutine waits;
        // the routine then ends without the callback.
        slider = m_sliderController.Get();
        if (!slider) co_return;
        const float value = slider->GetValue();
        // Numbers start at 1 and indices at 0, so a value of 2 with next at 2 pops index 1.
        if (value >= static_cast<float>(next)) {
            if (StarsController* const stars = m_starsController.Get()) stars->AnimateActiveStar(next - 1);
            slider->AnimatePoint(next - 1);
            ++next;
        }
        // Tested after the star, so a star that sits exactly on the target pops before the
        // callback runs.
        if (std::abs(value - points) <= kArrivalTolerance) {
            if (callback) callback();
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}
