/*
 * Moves a slider at once or by a per-frame glide and switches on points as the value reaches them.
 * Awake has to run first, because the range, the spacing of the points and their animations come
 * from it. PrepareGlide then sets the target and time that Glide reads. SetValueAnimated and
 * ShowPoints share m_currentPoint, which only goes up, so a point already shown is not shown
 * again.
 */
#include "gui/widgets/progress/slider_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/elapsed_ratio.h"

void SliderController::Describe(engine::TypeBuilder<SliderController>& type) {
    type.Field("m_slider", &SliderController::m_slider)
        .Field("m_timeCompleteBar", &SliderController::m_timeCompleteBar)
        .Field("m_pointsAnimated", &SliderController::m_pointsAnimated)
        .Method("SetValueAnimated", &SliderController::SetValueAnimated)
        .Method("LerpValue", &SliderController::LerpValue)
        .Method("LerpValueAnimated", &SliderController::LerpValueAnimated);
}

void SliderController::Awake() {
    if (engine::ui::Slider* const slider = m_slider.Get()) {
        slider->SetNormalizedValue(0.0f);
        m_minValue = slider->minValue();
        m_maxValue = slider->maxValue();
    }
    m_animationsPoints.clear();
    for (const auto& point : m_pointsAnimated) {
        // A point that is unset still gets an empty entry, so an index means the same point in
        // both lists.
        m_animationsPoints.emplace_back(point ? point->GetComponent<engine::Animation>() : nullptr);
    }
    // Taken from the slider and not from m_maxValue, which later holds the glide target. A maximum
    // of 3 gives 1, so the points sit at 1, 2 and 3.
    m_sizePart = GetMaxValue() / 3.0f;
}

float SliderController::GetValue() const { return m_slider ? m_slider->value() : 0.0f; }

void SliderController::SetValue(const float value) const {
    if (engine::ui::Slider* const slider = m_slider.Get()) slider->SetValue(value);
}

float SliderController::GetMaxValue() const { return m_slider ? m_slider->maxValue() : 0.0f; }

float SliderController::GetMinValue() const { return m_slider ? m_slider->minValue() : 0.0f; }

// One jump may pass several points: with a maximum of 3, setting 2 shows points 1 and 2. The count
// is checked first because ShowNextPoint indexes the list without a check of its own.
void SliderController::SetValueAnimated(const float value) {
    SetValue(value);
    while (m_currentPoint <= PointCount() && ReachesNextPoint(GetValue())) ShowNextPoint();
}

void SliderController::LerpValue(const float value) {
    if (PrepareGlide(value)) StartCoroutine(Glide());
}

void SliderController::LerpValueAnimated(const float value) {
    if (!PrepareGlide(value)) return;
    StartCoroutine(Glide());
    StartCoroutine(ShowPoints());
}

void SliderController::AnimatePoint(const int number) {
    if (!gameObject().activeInHierarchy()) return;
    PlayPoint(number);
}

// Scaling the time with the target keeps the pace even for a range from 0: 1 second for 3 becomes
// 2/3 second for a target of 2, then 1/3 second for a target of 1.
bool SliderController::PrepareGlide(const float value) {
    // A last target of 0 gives no ratio: the time stays as it was.
    if (m_maxValue != 0.0f) m_timeCompleteBar = m_timeCompleteBar * value / m_maxValue;
    m_maxValue = value;
    return gameObject().activeInHierarchy();
}

engine::Routine SliderController::Glide() {
    double elapsed = 0.0;
    while (true) {
        elapsed += engine::Time::state().unscaledDeltaTime;
        const float ratio = ElapsedRatio(elapsed, m_timeCompleteBar);
        // Target and time are read from the fields on each frame, so a glide already running
        // follows a later target. From 0 to 2, a ratio of 0.5 gives 1.
        SetValue(m_minValue + std::max(ratio, 0.0f) * (m_maxValue - m_minValue));
        co_await engine::WaitForNextFrame();
        if (ratio >= 1.0f) co_return;
    }
}

engine::Routine SliderController::ShowPoints() {
    while (m_currentPoint <= PointCount()) {
        // A single test per frame, so points passed within the same frame still appear one frame
        // apart.
        if (ReachesNextPoint(GetValue())) ShowNextPoint();
        co_await engine::WaitForNextFrame();
    }
}

bool SliderController::ReachesNextPoint(const float value) const {
    return value >= m_sizePart * static_cast<float>(m_currentPoint);
}

void SliderController::ShowNextPoint() {
    const int index = m_currentPoint - 1;
    if (engine::GameObject* const point = m_pointsAnimated[static_cast<std::size_t>(index)].Get()) {
        point->SetActive(true);
    }
    PlayPoint(index);
    ++m_currentPoint;
}

void SliderController::PlayPoint(const int index) {
    // AnimatePoint passes on a number from outside, so one beyond the list is ignored here.
    if (index < 0 || index >= static_cast<int>(m_animationsPoints.size())) return;
    const engine::Ref<engine::Animation>& animation = m_animationsPoints[static_cast<std::size_t>(index)];
    if (animation) StartCoroutine(AnimationExtensions::Play(animation, false, nullptr));
}
