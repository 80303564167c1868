#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/widgets/slider.h"

// Fills a slider with three animated points at its thirds: point k (1-based) is reached once
// the value is at least maximum / 3 × k. Glides run on real time, so they move while the game
// is paused.
class SliderController : public engine::Component {
    ENGINE_COMPONENT(SliderController)
public:
    static void Describe(engine::TypeBuilder<SliderController>& type);

    // Empties the bar, takes its range and the points' animation components.
    void Awake() override;

    float GetValue() const;
    void SetValue(float value) const;
    // The bar's own maximum (the glide target may be lower).
    float GetMaxValue() const;
    float GetMinValue() const;

    // Sets the value and shows, in this call, every point it reaches.
    void SetValueAnimated(float value);
    // Glides from the minimum to `value` over a time scaled by value / the last target; only
    // the target and the time change while the object is inactive.
    void LerpValue(float value);
    // The same glide, plus one point shown per frame as the value passes it.
    void LerpValueAnimated(float value);
    // Plays point `number`'s (0-based) default clip in real time, without switching it on.
    void AnimatePoint(int number);

    float timeCompleteBar() const { return m_timeCompleteBar; }
    int currentPoint() const { return m_currentPoint; }

private:
    // Prepares the glide; false when the object is inactive and nothing should move.
    bool PrepareGlide(float value);
    engine::Routine Glide();
    engine::Routine ShowPoints();
    int PointCount() const { return static_cast<int>(m_pointsAnimated.size()); }
    bool ReachesNextPoint(float value) const;
    void ShowNextPoint();
    void PlayPoint(int index);

    engine::Ref<engine::ui::Slider> m_slider;
    float m_timeCompleteBar = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> m_pointsAnimated;
    std::vector<engine::Ref<engine::Animation>> m_animationsPoints;
    float m_minValue = 0.0f;
    float m_maxValue = 0.0f;
    int m_currentPoint = 1;
    float m_sizePart = 0.0f;
};
