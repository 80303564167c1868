/*
 * Sorts the friends' records into groups by level and passes each group to the indicator of that
 * level. Start makes the request, and the answer comes back through a callback to
 * OnUserFriendsData.
 */
#include "screens/missions/levels_users_manager_facebook.h"

#include <algorithm>

#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

void LevelsUsersManagerFacebook::Describe(engine::TypeBuilder<LevelsUsersManagerFacebook>& type) {
    type.Field("m_levelsIndicatorsFB", &LevelsUsersManagerFacebook::m_levelsIndicatorsFB);
}

void LevelsUsersManagerFacebook::Start() {
    Facebook::TovoFacebookManager* const social = Facebook::TovoFacebookManager::Instance();
    if (!social) return;
    // The answer may come after this component is destroyed, so the callback holds a Ref and does
    // nothing once it is empty.
    const engine::Ref<LevelsUsersManagerFacebook> self(this);
    social->GetUserFriendsData([self](const std::vector<Facebook::TovoUserData>& users) {
        if (const LevelsUsersManagerFacebook* const live = self.Get()) live->OnUserFriendsData(users);
    });
}

void LevelsUsersManagerFacebook::OnUserFriendsData(const std::vector<Facebook::TovoUserData>& users) const {
    struct Group {
        int level;
        std::vector<Facebook::TovoUserData> users;
    };
    // A vector rather than a map keeps the order of first appearance: levels 5, 2, 5 give the
    // groups 5 and 2, the first with two users.
    std::vector<Group> groups;
    for (const Facebook::TovoUserData& user : users) {
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.level == user.currentLevel(); });
        if (found == groups.end()) found = groups.insert(groups.end(), Group{user.currentLevel(), {}});
        found->users.push_back(user);
    }
    const int count = static_cast<int>(m_levelsIndicatorsFB.size());
    for (Group& group : groups) {
        // Levels count from 1 and indicators from 0: with 20 indicators, level 20 uses element 19,
        // while levels 0 and 21 are dropped.
        if (group.level < 1 || group.level > count) continue;
        if (LevelIndicatorFB* const indicator = m_levelsIndicatorsFB[static_cast<std::size_t>(group.level - 1)].Get()) {
            indicator->SetUsers(group.users);
        }
    }
}

}  // namespace ZK::UI
