#pragma once

#include <string_view>

#include <glm/vec3.hpp>

// The social popup's clip, state and preference names, extras keys, string ids and rig places.
namespace SocialPopupTexts {

// Extras keys.
inline constexpr std::string_view kCallbackKey = "callback";
inline constexpr std::string_view kTextureKey = "texture";

// Rigs of the pages with characters.
inline constexpr glm::vec3 kConnectedRigPosition{-200.0f, 1100.0f, 0.0f};
inline constexpr glm::vec3 kConnectMainRigPosition{-600.0f, 1100.0f, 0.0f};
inline constexpr std::string_view kRuvIdleState = "idle-tipito02";

// Reward page.
inline constexpr std::string_view kTicketsIntroClip = "GUI_facebook_connect_tickets_container_01_intro";
inline constexpr std::string_view kTicketsTransClip = "GUI_facebook_connect_tickets_container_02_trans";
inline constexpr std::string_view kSetsInClip = "GUI_facebook_connect_sets_container_01_in";
inline constexpr std::string_view kShowState = "Show";
inline constexpr float kTicketsSeconds = 1.7f;
inline constexpr float kTransSeconds = 0.25f;
inline constexpr std::string_view kPlayerTag = "Player";
// The gift outfits.
inline constexpr std::string_view kGiftOutfit15 = "H015C015L015B015";
inline constexpr std::string_view kGiftOutfit16 = "H016C016L016B016";

// Invitation and share pages.
inline constexpr std::string_view kConnectLevelsClip = "GUI_facebook_connect_levels";
inline constexpr std::string_view kShareFeedClip = "GUI_facebook_share_feed";
inline constexpr std::string_view kImageField = "image";
inline constexpr std::string_view kImageFileName = "Zorvik2.png";
inline constexpr std::string_view kImageMimeType = "image/png";
inline constexpr std::string_view kShareEvent = "share";
inline constexpr std::string_view kShareModeParameter = "mode";

}  // namespace SocialPopupTexts
