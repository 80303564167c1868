#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// Makes the marker of the current level on the levels map: the social-network version while
// the player is logged in to the network, the normal one otherwise.
class CurrentLevelIndicator : public engine::Component {
    ENGINE_COMPONENT(CurrentLevelIndicator)
public:
    static void Describe(engine::TypeBuilder<CurrentLevelIndicator>& type) {
        type.Field("m_animIndicatorNormal", &CurrentLevelIndicator::m_animIndicatorNormal)
            .Field("m_animIndicatorFacebook", &CurrentLevelIndicator::m_animIndicatorFacebook);
    }

    // Instantiates the marker under `parent`'s parent, keeping its local values, and returns
    // its animation component; null when there is no template or no parent.
    engine::Animation* GetInstanceCurrentIndicator(engine::Transform* parent) const;

private:
    engine::Ref<engine::GameObject> m_animIndicatorNormal;
    engine::Ref<engine::GameObject> m_animIndicatorFacebook;
};
