/*
 * Creates the map's current-level marker from one of two templates, depending on whether the
 * player is logged in to Facebook.
 */
#include "screens/missions/current_level_indicator.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/social/tovo_facebook_manager.h"

engine::Animation* CurrentLevelIndicator::GetInstanceCurrentIndicator(engine::Transform* const parent) const {
    const ZK::Facebook::TovoFacebookManager* const social = ZK::Facebook::TovoFacebookManager::Instance();
    const bool logged = social && social->isPlayerLogged();
    const engine::GameObject* const source = (logged ? m_animIndicatorFacebook : m_animIndicatorNormal).Get();
    if (!source || !parent) return nullptr;
    // The marker becomes a sibling of the given transform, not its child, so it does not follow
    // that transform's own movement.
    engine::GameObject* const marker = gameObject().world().Instantiate(*source, parent->parent(), false);
    return marker->GetComponent<engine::Animation>();
}
