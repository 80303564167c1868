#pragma once

#include <string_view>

// The consumables store's preference key, clip names, timings and distances.
namespace ConsumablesTexts {

// Platform preference: 0 until the first-visit showcase has run.
inline constexpr std::string_view kFirstEnterPref = "is_first_enter_consumable";

// The information clips of a card.
inline constexpr std::string_view kShowInformation = "showInformation";
inline constexpr std::string_view kHideInformation = "hideInformation";

// The showcase lasts this long in scaled time.
inline constexpr double kShowcaseSeconds = 3.0;
// Ending the showcase centres the item nearest to the list's x minus this.
inline constexpr float kCancelOffsetX = 0.9F;

// The information button shows within this distance of the centre and hides beyond the other.
inline constexpr float kShowInformationDistance = 0.1F;
inline constexpr float kHideInformationDistance = 0.2F;

// The fade of the way back to the main menu.
inline constexpr float kBackFadeIn = 0.45F;
inline constexpr float kBackFadeSolid = 0.0F;
inline constexpr float kBackFadeOut = 0.25F;

// The social-network card's slot in its list.
inline constexpr int kSocialCardPosition = 3;

}  // namespace ConsumablesTexts
