#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

class SliderController;
class StarsController;

// Fills a bar in star units (star k at value k) while the stars it passes pop, one per frame.
class ProgressController : public engine::Component {
    ENGINE_COMPONENT(ProgressController)
public:
    // How close the bar must come to its target to count as there.
    static constexpr float kArrivalTolerance = 1e-4f;

    static void Describe(engine::TypeBuilder<ProgressController>& type);

    // Glides the bar to `points`, held inside the bar's range, and calls `callback` (when
    // given) once it is there.
    void SetPoints(float points);
    void SetPoints(float points, std::function<void()> callback);

private:
    engine::Routine Progress(float points, std::function<void()> callback);

    engine::Ref<SliderController> m_sliderController;
    engine::Ref<StarsController> m_starsController;
    int m_quantityStars = 3;
};
