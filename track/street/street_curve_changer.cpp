/*
 * Swaps a street's centre line on contact, whatever the collider that entered; with no street
 * assigned it only logs a warning.
 */
#include "track/street/street_curve_changer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "track/street/street_controller.h"

void StreetCurveChanger::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!m_streetController) {
        engine::Log::Warning("StreetCurveChanger on '" + gameObject().name() + "' has no street");
        return;
    }
    // Repeated contacts set the same curve again, so several colliders have the same effect as
    // one.
    m_streetController->SetPathCurve(m_curveToSet.Get());
}

void StreetCurveChanger::Describe(engine::TypeBuilder<StreetCurveChanger>& type) {
    type.Field("m_curveToSet", &StreetCurveChanger::m_curveToSet)
        .Field("m_streetController", &StreetCurveChanger::m_streetController);
}
