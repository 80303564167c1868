/*
 * Holds the shared widgets' fixed strings as compile-time views over literals, so a view stays
 * valid for the whole run and using one allocates nothing. Some texts are whole, some come as
 * pieces to be joined around a name, and some are patterns with a numbered placeholder.
 */
#pragma once

#include <string_view>

// The texts of the shared widgets: element names, object names and log lines.
namespace WidgetTexts {

// Ban list.
inline constexpr std::string_view kBannedListElement = "bannedlist";
inline constexpr std::string_view kUnreadableBanList = "The nickname ban list cannot be read: ";

// Screen fade.
inline constexpr std::string_view kGradientObjectName = "Gradient";
inline constexpr std::string_view kNoGradientCanvas = "The screen fade needs the canvas of the screen manager";

// Clip playback.
inline constexpr std::string_view kMissingClipStart = "No clip ";
// The spaces at the inner edges are part of the text: "No clip ", "Run", " to play on " and "Door"
// join to "No clip Run to play on Door".
inline constexpr std::string_view kMissingClipOn = " to play on ";

// Animation sequencer.
inline constexpr std::string_view kAsyncClipErrorStart = "Error agregar la animacion Asychronous, nombre Animation: ";
inline constexpr std::string_view kAsyncClipErrorEnd =
    ". La cantidad de animaciones es menor a la candidad de animaciones Asychronous";
inline constexpr std::string_view kAsyncMethodErrorStart = "Error agregar la animacion Asychronous, nombre metodo: ";
// Starts with a space before the full stop, unlike kAsyncClipErrorEnd, so swapping the two endings
// changes the logged line.
inline constexpr std::string_view kAsyncMethodErrorEnd =
    " . La cantidad de animaciones es menor a la candidad de animaciones Asychronous";
inline constexpr std::string_view kMissingMethodStart = "The sequence cannot find the method ";
inline constexpr std::string_view kMissingMethodOn = " on ";

// Progress widgets.
inline constexpr std::string_view kProgressWithoutSlider = "ProgressController: no slider to fill";

// Item lists and prize tables.
inline constexpr std::string_view kItemOfAnotherType = "ItemList: the object of {0} is of another type";
// A pattern, not a piece: the text is complete only once {0} is replaced.
inline constexpr std::string_view kNoPrizeForPlace = "RandomPickupsGameOver: no prize for place {0}";

// Panels.
inline constexpr std::string_view kNoInfoText = "InfoPanelController: no text in the device language nor in English";
inline constexpr std::string_view kCancelButton = "Cancel";
inline constexpr std::string_view kDragLog = "MoveArea drag x: {0}";

}  // namespace WidgetTexts
