#pragma once

#include <string_view>

// The customisation store's report categories, extras, object names, animator names, remote
// key and timings.
namespace ZK::UI::StoreCustomTexts {

// Report categories.
inline constexpr std::string_view kBoardsCategory = "Boards";
inline constexpr std::string_view kSetsCategory = "Sets";
inline constexpr std::string_view kShoesCategory = "Shoes";
inline constexpr std::string_view kHairCategory = "Hair";
inline constexpr std::string_view kPantsCategory = "Pants";
inline constexpr std::string_view kShirtsCategory = "Shirts";

// Extras.
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kForcePartSelected = "forcePartSelected";
inline constexpr std::string_view kSetType = "setType";
inline constexpr std::string_view kProducts = "products";
inline constexpr std::string_view kProductCurrency = "productCurrency";
inline constexpr std::string_view kPremiumButtonAvailable = "is_premium_coins_button_available";
inline constexpr std::string_view kCoinsPremiumRequired = "coins_premium_required";
inline constexpr std::string_view kForceRewardOff = "forceRewardOff";
inline constexpr std::string_view kProductPrice = "productPrice";
inline constexpr std::string_view kInGamePopUp = "inGamePopUp";

// Remote value.
inline constexpr std::string_view kBuyPremiumDirect = "buy_premium_coin_direct_in_game";

// The three-digit numbers of the two special sets' part ids.
inline constexpr std::string_view tuskoSetId = "017";
inline constexpr std::string_view pelminSetId = "020";

// Tab animator.
inline constexpr std::string_view kActive = "Active";

// Timings.
inline constexpr double kCaptureSeconds = 0.1;
inline constexpr float kBackFadeIn = 0.35f;
inline constexpr float kBackFadeSolid = 0.0f;
inline constexpr float kBackFadeOut = 0.25f;
inline constexpr float kSetMusicTransition = 1.0f;

// Log lines.
inline constexpr std::string_view kNoRig = "Customisation store: no preview camera rig template";

}  // namespace ZK::UI::StoreCustomTexts
