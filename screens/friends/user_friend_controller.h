#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "screens/friends/user_friend_endlees.h"
#include "services/social/tovo_user_data.h"

namespace ZK::UI {

// The in-run widget that, while the player is logged in to the social network, shows the next
// friend whose high score the runner has not passed yet and plays the "reached" animation when
// the runner passes it.
class UserFriendController : public engine::Component {
    ENGINE_COMPONENT_NAMED(UserFriendController, "ZK.UI.UserFriendController")
public:
    static void Describe(engine::TypeBuilder<UserFriendController>& type);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The friends' data: kept sorted by high score, ascending, equal scores in the given order.
    void OnFriendsData(const std::vector<Facebook::TovoUserData>& friends);
    // The run's distance: picks the next friend, shows the distance left or plays the reach.
    void OnDistanceUpdated(float distance);

    const std::vector<Facebook::TovoUserData>& friends() const { return m_tovoUsersData; }
    // The friend now shown; none between friends.
    const Facebook::TovoUserData* currentUserToReach() const;

private:
    engine::Routine AskFriendsLater();
    void HideMarkers() const;
    void Play(std::string_view clip) const;

    engine::Ref<UserFriendEndlees> m_userFriendEndless;
    engine::Ref<UserFriendEndlees> m_userFriendReaching;
    engine::Ref<engine::Animation> m_animation;
    std::vector<Facebook::TovoUserData> m_tovoUsersData;
    std::optional<std::size_t> m_currentUserToReach;
    bool m_isFirstShowFriend = true;
    bool m_listening = false;
};

}  // namespace ZK::UI
