/*
 * Writes the distance into the marker's label, if it has one, dropping the fraction, so 12.9 reads
 * 12 and 0.8 reads 0.
 */
#include "screens/friends/user_friend_endlees.h"

#include <string>

namespace ZK::UI {

void UserFriendEndlees::Describe(engine::TypeBuilder<UserFriendEndlees>& type) {
    type.Field("m_userPicture", &UserFriendEndlees::m_userPicture).Field("m_distanceText", &UserFriendEndlees::m_distanceText);
}

void UserFriendEndlees::SetDistance(const float distance) const {
    if (engine::ui::MeshText* const label = m_distanceText.Get()) label->text = std::to_string(static_cast<int>(distance));
}

}  // namespace ZK::UI
