/*
 * Gives the engine's type description the rotator's target and its motion settings, each under the
 * same name as its member.
 */
#include "store_screens/preview/ui_object_rotator.h"

#include "engine/core/game_object.h"

namespace ZK::UI {

void UIObjectRotator::Describe(engine::TypeBuilder<UIObjectRotator>& type) {
    type.Field("m_object", &UIObjectRotator::m_object)
        .Field("m_speedRotation", &UIObjectRotator::m_speedRotation)
        .Field("m_decelerationRate", &UIObjectRotator::m_decelerationRate)
        .Field("m_inertia", &UIObjectRotator::m_inertia);
}

}  // namespace ZK::UI
