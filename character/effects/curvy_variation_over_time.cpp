/*
 * Turns the reported running distance into one bend vector for the shaders. Awake looks up the
 * property id and subscribes; each distance message then walks the axes and publishes their sum,
 * until OnDestroy unsubscribes and clears the global.
 */
#include "character/effects/curvy_variation_over_time.h"

#include <glm/vec4.hpp>

#include "engine/core/animation_curve_codec.h"
#include "engine/core/record_codec.h"
#include "engine/rendering/shader_globals.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Effects {

void CurvyVariationOverTime::Describe(engine::TypeBuilder<CurvyVariationOverTime>& type) {
    type.Field("m_interpolation", &CurvyVariationOverTime::m_interpolation);
}

void CurvyVariationOverTime::Awake() {
    // Looked up before subscribing, because the message handler writes through this id.
    m_curveAxisId = engine::Shader::PropertyToID(kCurveAxisProperty);
    Subscribe(true);
}

void CurvyVariationOverTime::OnDestroy() {
    Subscribe(false);
    engine::Shader::SetGlobalVector(m_curveAxisId, glm::vec4(0.0f));
}

void CurvyVariationOverTime::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::CharacterEvents::DistanceUpdated,
                            Callback<float>::Bind<&CurvyVariationOverTime::OnDistanceUpdated>(this));
}

void CurvyVariationOverTime::OnDistanceUpdated(const float distance) {
    // The message carries a running total while the axes take a step: 105 after 100 advances each
    // axis by 5.
    const float delta = distance - m_distance;
    m_distance = distance;
    engine::Vector2 sum(0.0f);
    for (auto axis = m_interpolation.rbegin(); axis != m_interpolation.rend(); ++axis) sum += axis->Advance(delta);
    engine::Shader::SetGlobalVector(m_curveAxisId, glm::vec4(sum.x, sum.y, 0.0f, 0.0f));
}

}  // namespace ZK::Effects
