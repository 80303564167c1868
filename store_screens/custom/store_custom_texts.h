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

// The board page's rig: instances are named after the template with this suffix; the point
// the runner looks at.
inline constexpr std::string_view kCloneSuffix = "(Clone)";
inline constexpr std::string_view kCharacterCamera = "CharacterCamera";
// The board's animator layer, off while no board is shown.
inline constexpr std::string_view kBoardBaseIK = "boardBaseIK";
// The hash of the runner animator's head-look float, as the runner templates give it.
inline constexpr int kHeadLookParameterHash = 1164077320;
// The runner's glances at the camera: look and look-away times (s) and the blend.
inline constexpr float kLookTimeMin = 1.0f;
inline constexpr float kLookTimeMax = 3.0f;
inline constexpr float kNotLookTimeMin = 1.0f;
inline constexpr float kNotLookTimeMax = 3.0f;
inline constexpr float kLookBlend = 0.5f;

// Log lines.
inline constexpr std::string_view kNoRig = "Customisation store: no preview camera rig template";
inline constexpr std::string_view kNoRunnerTemplate = "Customisation store: no preview template for runner ";
inline constexpr std::string_view kNoProduct = "Customisation store: no product ";
inline constexpr std::string_view kNoBoard = "Customisation store: no board template for board ";
inline constexpr std::string_view kSetButtonOnClick = "SetButtonOnClick ";

}  // namespace ZK::UI::StoreCustomTexts
