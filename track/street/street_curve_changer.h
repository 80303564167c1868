#pragma once

#include "engine/components/bezier_spline_component.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

class StreetController;

// On a trigger of a forking street: every contact swaps the street's centre line for another
// curve (its stored length stays).
class StreetCurveChanger : public engine::Component {
    ENGINE_COMPONENT(StreetCurveChanger)
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<StreetCurveChanger>& type);

private:
    engine::Ref<engine::BezierSplineComponent> m_curveToSet;
    engine::Ref<StreetController> m_streetController;
};
