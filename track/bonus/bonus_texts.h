/*
 * Gathers the fixed strings of the bonus sections in one place, as compile-time views that need no
 * set-up and can be shared by any file that includes them. Each log line opens with the name of
 * its source before the colon. Where a semicolon follows, the words after it tell how play goes on
 * without the missing thing, so a change to that fallback needs a change to the text.
 */
#pragma once

#include <string_view>

// The bonus sections' own texts: scene names, resource paths, analytics events and log lines.
namespace BonusTexts {

// Scene vocabulary.
inline constexpr std::string_view kFistableTag = "Fistable";
inline constexpr std::string_view kCharacterLayer = "Character";
// The spaces and capitals are part of the name; a lookup by exact name needs them unchanged.
inline constexpr std::string_view kFinalCameraName = "CM vcam PositionFinalCamera";
inline constexpr std::string_view kSparksPath = "ParticlesSystem/SkateBoardChispas";
// Path parts are separated by a slash, with no leading slash and no file extension.
inline constexpr std::string_view kTrailPath = "ParticlesSystem/TrailSkateBoard";

// Analytics events.
inline constexpr std::string_view kBonusInitialized = "bonus_initialized";
// The text itself is the event's name, so a new spelling would make it a different event.
inline constexpr std::string_view kBonusLost = "bonus_lost";
inline constexpr std::string_view kBonusWin = "bonus_win";

// Log lines.
inline constexpr std::string_view kNoSkybox = "SkateParkBonusRules: no skybox controller in the scene; the skybox stays";
inline constexpr std::string_view kNoCutscene = "SkateParkBonusRules: no intro cut-scene in the scene; the intro goes on without it";
inline constexpr std::string_view kNoPauseButton = "SkateParkBonusRules: no pause button in the world";
inline constexpr std::string_view kNoGUIManager = "SkateParkBonusRules: no screen manager; the tutorial overlay is not shown";
inline constexpr std::string_view kNoBoard = "SkateParkBonusRules: no skateboard template in the registry";
inline constexpr std::string_view kBoardNotAttached = "SkateParkBonusRules: the skateboard could not be attached; riding without it";
inline constexpr std::string_view kNoSparksBone = "SkateParkBonusRules: the skateboard names no bone; no grind sparks";
// {0} is a slot for one argument: filled with kTrailPath, the line ends in "no template
// 'ParticlesSystem/TrailSkateBoard'". Logged as it stands, it would show the braces.
inline constexpr std::string_view kNoEffectTemplate = "SkateParkBonusRules: no template '{0}'";
inline constexpr std::string_view kNoRunner = "SkateParkBonusRules: the run rules have no runner with a motor and rig";
inline constexpr std::string_view kNoOfflineRules = "SkateParkBonusRules: the section was not started by single-player rules";
// Takes one argument as well; with kBonusWin it reads "'bonus_win' not reported".
inline constexpr std::string_view kNoAnalytics = "SkateParkBonusRules: no analytics sender; '{0}' not reported";
inline constexpr std::string_view kNotSkatePark = "SetRampAnimation: the current bonus section is not a skate park";
inline constexpr std::string_view kNoList = "BonusSpawner: no bonus list to run";
inline constexpr std::string_view kNoModules = "BonusSpawnList '{0}': no obstacle modules";
inline constexpr std::string_view kNoStreets = "BonusSpawnList '{0}': no street templates";
inline constexpr std::string_view kFinishWithoutRunner = "SkateparkFinishLine: the current rules have no runner with a motor";
inline constexpr std::string_view kNoPrizeBox = "SkateparkFinishLine: no prize box; the box opens at once";
inline constexpr std::string_view kFinishWithoutPark = "SkateparkFinishLine: the current section is not a skate park; it is not ended";
inline constexpr std::string_view kNoInventory = "SkateparkFinishLine: no inventory; the prizes are not paid";

}  // namespace BonusTexts
