/*
 * Follows the runner's distance against the friends' high scores. After a short wait the start
 * routine asks for the friends and subscribes to the distance event, but only for a logged-in
 * player. The reply fills a sorted list, and a distance update then picks the next friend,
 * refreshes the distance left, or plays the reach and clears the choice. The chosen friend is kept
 * as an index into that list, so replacing the list has to clear it.
 */
#include "screens/friends/user_friend_controller.h"

#include <algorithm>

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "screens/friends/friend_texts.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

namespace T = FriendTexts;
using Facebook::TovoFacebookManager;
using Facebook::TovoUserData;

namespace {

// Adding and removing the listener both build their callback here, so both name the same method
// and object.
Callback<float> DistanceHandler(UserFriendController* const controller) {
    return Callback<float>::Bind<&UserFriendController::OnDistanceUpdated>(controller);
}

}  // namespace

void UserFriendController::Describe(engine::TypeBuilder<UserFriendController>& type) {
    type.Field("m_userFriendEndless", &UserFriendController::m_userFriendEndless)
        .Field("m_userFriendReaching", &UserFriendController::m_userFriendReaching)
        .Field("m_animation", &UserFriendController::m_animation);
}

void UserFriendController::Start() {
    HideMarkers();
    StartCoroutine(AskFriendsLater());
}

engine::Routine UserFriendController::AskFriendsLater() {
    co_await engine::WaitForSeconds(T::kAskDelay);
    TovoFacebookManager* const facebook = TovoFacebookManager::Instance();
    if (!facebook || !facebook->isPlayerLogged()) co_return;
    // The reply can come after this component is gone, so the lambda holds a Ref and checks it
    // instead of using this.
    const engine::Ref<UserFriendController> self(this);
    facebook->GetUserFriendsData([self](const std::vector<TovoUserData>& friends) {
        if (UserFriendController* const controller = self.Get()) controller->OnFriendsData(friends);
    });
    Messenger::AddListener(TovoEvent::CharacterEvents::DistanceUpdated, DistanceHandler(this));
    m_listening = true;
}

// Enabling again while a friend is chosen replays the show clip; with none chosen the markers are
// hidden.
void UserFriendController::OnEnable() {
    if (m_currentUserToReach) {
        Play(T::kShowFriendClip);
    } else {
        HideMarkers();
    }
}

void UserFriendController::OnDestroy() {
    // Only what was subscribed goes: removing an absent listener is a dispatcher error.
    if (m_listening) Messenger::RemoveListener(TovoEvent::CharacterEvents::DistanceUpdated, DistanceHandler(this));
    m_listening = false;
}

void UserFriendController::OnFriendsData(const std::vector<TovoUserData>& friends) {
    m_tovoUsersData = friends;
    std::stable_sort(m_tovoUsersData.begin(), m_tovoUsersData.end(),
                     [](const TovoUserData& a, const TovoUserData& b) { return a.highScore() < b.highScore(); });
    m_currentUserToReach.reset();
}

const TovoUserData* UserFriendController::currentUserToReach() const {
    return m_currentUserToReach ? &m_tovoUsersData[*m_currentUserToReach] : nullptr;
}

// Picking and reaching cannot fall in the same call, since a picked score is strictly above the
// distance. With scores 100, 250 and 400, a distance of 120 picks 250 and shows 130; at 250 the
// reach plays, and the next update searches again from its own distance.
void UserFriendController::OnDistanceUpdated(const float distance) {
    if (m_tovoUsersData.empty()) return;
    if (!m_currentUserToReach) {
        const auto next = std::find_if(m_tovoUsersData.begin(), m_tovoUsersData.end(), [distance](const TovoUserData& user) {
            return static_cast<float>(user.highScore()) > distance;
        });
        if (next == m_tovoUsersData.end()) return;
        m_currentUserToReach = static_cast<std::size_t>(next - m_tovoUsersData.begin());
        if (TovoFacebookManager* const facebook = TovoFacebookManager::Instance()) {
            const engine::Ref<UserFriendEndlees> marker = m_userFriendEndless;
            facebook->GetUserPicture(next->userId(), TovoFacebookManager::SpriteCallback([marker](engine::Sprite* sprite) {
                                         if (UserFriendEndlees* const shown = marker.Get()) shown->SetPicture(sprite);
                                     }));
        }
        if (m_isFirstShowFriend) {
            m_isFirstShowFriend = false;
            Play(T::kShowFriendClip);
        }
    }
    const std::size_t index = *m_currentUserToReach;
    const float remaining = static_cast<float>(m_tovoUsersData[index].highScore()) - distance;
    UserFriendEndlees* const shown = m_userFriendEndless.Get();
    if (remaining > 0.0f) {
        if (shown) shown->SetDistance(remaining);
        return;
    }
    if (UserFriendEndlees* const reaching = m_userFriendReaching.Get()) {
        // The reaching marker takes over the sprite held by the other marker, so no second picture
        // request is made.
        reaching->SetPicture(shown ? shown->GetSprite() : nullptr);
        reaching->SetDistance(0.0f);
    }
    // In a list of three, index 1 gives 2 < 3 and the ordinary clip; index 2 gives 3 < 3, which is
    // false, and the complete clip.
    Play(index + 1 < m_tovoUsersData.size() ? T::kReachingFriendClip : T::kReachingCompleteClip);
    m_currentUserToReach.reset();
}

void UserFriendController::HideMarkers() const {
    if (UserFriendEndlees* const shown = m_userFriendEndless.Get()) shown->gameObject().SetActive(false);
    if (UserFriendEndlees* const reaching = m_userFriendReaching.Get()) reaching->gameObject().SetActive(false);
}

void UserFriendController::Play(const std::string_view clip) const {
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(clip);
}

}  // namespace ZK::UI
