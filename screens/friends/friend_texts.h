#pragma once

#include <string_view>

// The friend indicator's clips and its wait before asking for the friends.
namespace FriendTexts {

inline constexpr std::string_view kShowFriendClip = "ShowFriendToReach";
inline constexpr std::string_view kReachingFriendClip = "ReachingFriend";
inline constexpr std::string_view kReachingCompleteClip = "ReachingFriendComplete";
inline constexpr double kAskDelay = 0.5;

}  // namespace FriendTexts
