/*
 * Gathers the string constants of the set screens in one place, so that code writing a key or
 * looking up an object and code reading it share one spelling. The constants are compile-time
 * views of literals, so they own no memory and stay valid for the whole run.
 */
#pragma once

#include <string_view>

// The extras, text ids, object names and animator state the pages of the set screen use.
namespace ZK::UI::SetsScreenTexts {

inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kProducts = "products";
inline constexpr std::string_view kSetType = "setType";
inline constexpr std::string_view kCurrentGUI = "currentGUI";
inline constexpr std::string_view kPartProduct = "partProduct";
inline constexpr std::string_view kCloseCallback = "closeCallback";
inline constexpr std::string_view kIcon = "icon";
inline constexpr std::string_view kIsGoToCustomStore = "isGoToCustomStore";
inline constexpr std::string_view kCallback = "callback";
inline constexpr std::string_view kForceRewardOff = "forceRewardOff";
inline constexpr std::string_view kForcePartSelected = "forcePartSelected";

// "setname_<set>_lbl"; the equip title takes the set's name as {0}.
inline constexpr std::string_view kSetNameId = "setname_{0}_lbl";
inline constexpr std::string_view kEquipTitleId = "guiequipcustomset_titlecomplete_lbl";

inline constexpr std::string_view kCurrencyIcon = "CurrencyIcon";
inline constexpr std::string_view kPriceText = "PriceText";
// Looked up by name under the camera rig, so renaming the child in the template makes PivotOf
// return null.
inline constexpr std::string_view kPivot = "Pivot";
inline constexpr std::string_view kPreviewLayer = "UI3D";
inline constexpr std::string_view kPresentationState = "presentacion";

inline constexpr std::string_view kNoPivot = "Sets screen: the camera rig has no \"Pivot\" child";
// {0} takes the character's numeric value: type 3 gives "no runner template for character 3".
inline constexpr std::string_view kNoRunner = "Sets screen: no runner template for character {0}";

}  // namespace ZK::UI::SetsScreenTexts
