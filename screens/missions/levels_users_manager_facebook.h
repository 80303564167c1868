#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "screens/missions/level_indicator_fb.h"
#include "services/social/tovo_user_data.h"

namespace ZK::UI {

// Places the player's social-network friends on the missions map beside the level recorded for
// each of them; element n - 1 of the indicators belongs to level n.
class LevelsUsersManagerFacebook : public engine::Component {
    ENGINE_COMPONENT_NAMED(LevelsUsersManagerFacebook, "ZK.UI.LevelsUsersManagerFacebook")
public:
    static void Describe(engine::TypeBuilder<LevelsUsersManagerFacebook>& type);

    // Asks the social network for the friends' records.
    void Start() override;
    // Groups the records by level, in order of first appearance, and hands each group to its
    // level's indicator; a level without an indicator is skipped.
    void OnUserFriendsData(const std::vector<Facebook::TovoUserData>& users) const;

private:
    std::vector<engine::Ref<LevelIndicatorFB>> m_levelsIndicatorsFB;
};

}  // namespace ZK::UI
