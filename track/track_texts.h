/*
 * Gathers the fixed strings of the track code as views of literals, which live for the whole
 * program, so a view can be kept without copying. Some are matched against data outside the code,
 * such as the tag that the tutorial triggers compare, and have to agree with it to the letter;
 * others are only shown or logged. Numbered marks in braces are places for values that the user of
 * the text fills in.
 */
#pragma once

#include <string_view>

// The track's own texts: tags, name parts and log lines.
namespace TrackTexts {

// The tag of the runner's collider, which the street triggers answer to.
inline constexpr std::string_view kPlayerTag = "Player";
// What the engine appends to the name of an instantiated copy.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

inline constexpr std::string_view kNoRegistry = "SpawnScript '{0}': the current rules have no track registry; its lists stay empty";
// Takes two values, the module first and the street second: with Crates and Bridge it reads
// "ObstacleModule 'Crates': street 'Bridge' has length 0; ...". Swapping them would still give a
// readable but wrong message.
inline constexpr std::string_view kStreetLengthZero =
    "ObstacleModule '{0}': street '{1}' has length 0; its obstacles are placed at the street's start";

inline constexpr std::string_view kNoTransition = "SpawnScript Pasando sin transicion!";
// The count is plain text here, so a change to the number of tries has to be repeated in this
// line.
inline constexpr std::string_view kTooManyTries = "SpawnScript: no street found after 1000 tries";
// The first mark stands for the script and the second for the element, unlike the next text, which
// has only the script.
inline constexpr std::string_view kNoStreetForElement = "SpawnScript '{0}': element {1} finds no street template";
inline constexpr std::string_view kNoElements = "SpawnScript '{0}': no element can place a street";

// The spawn script's debug panel.
inline constexpr std::string_view kPanelTitle = "SpawnScript";
// The labels of the panel end in a space, so a value can be appended directly.
inline constexpr std::string_view kPanelScript = "SpawnScript: ";
inline constexpr std::string_view kPanelElement = "Current Element: ";
inline constexpr std::string_view kPanelStreet = "Last Street: ";
inline constexpr std::string_view kPanelObstacle = "Last Obst: ";

// The street spawners.
inline constexpr std::string_view kDefaultSpawnScriptDir = "SpawnScripts/Default";
// The spaces inside the folder name belong to the path; trimming them would name a different
// folder.
inline constexpr std::string_view kSubwaySpawnScriptDir = "SpawnScripts/Underground 1/Default";
inline constexpr std::string_view kSewerSpawnScriptDir = "SpawnScripts/Underground 2/Default";
inline constexpr std::string_view kBaseSpawnerReset = "Eaea base Spawner.Reset";
inline constexpr std::string_view kCharacterControllerSet = "Setted CharacterController";
inline constexpr std::string_view kAddGameStartListener = "AddListener(TovoEvent.GameStateEvents.GameStart";
inline constexpr std::string_view kSetRandomSpawnScript = "SetRandomSpawnScript()";
inline constexpr std::string_view kRestorePreviousSpawnScript = "RestorePreviousSpawnScript()";
inline constexpr std::string_view kNoSpawnScriptInFolder = "Spawner: folder '{0}' holds no spawn script; the current script stays";
inline constexpr std::string_view kNothingParkedUnder = "Spawner: no spawn script is parked under '{0}'; the current script stays";
// The mark stands for the folder the random script comes from, not for the spawner.
inline constexpr std::string_view kNoTutorialScript = "EndlessSpawner: no tutorial spawn script; a random script of '{0}' runs instead";
inline constexpr std::string_view kSpawnerWithoutPath = "Spawner: there is no path to build the first street on";
inline constexpr std::string_view kSpawnerWithoutScript = "Spawner: there is no spawn script to choose the first street";
inline constexpr std::string_view kNoCheckTransform = "Spawner: DeleteObstacles without a check transform";
inline constexpr std::string_view kNoJetpackRunner = "Spawner: GetJetpackEndDistance without a runner";
inline constexpr std::string_view kNoJetpackTime = "Spawner: runner '{0}' has no jetpack flight time; the flight counts as 0 s";
inline constexpr std::string_view kNoGravity = "Spawner: no gravity on the runner; the jetpack fall adds no distance";

// The plant's and the eating vehicle's animations.
inline constexpr std::string_view kPlantImpactTrigger = "impact";
// The triggers and the state are separate names, though "impact" and "impacto" differ by a single
// letter; one cannot replace the other.
inline constexpr std::string_view kPlantEatTrigger = "eat";
inline constexpr std::string_view kCocoEatState = "impacto";
inline constexpr std::string_view kPlantNotEatenTrigger = "notEaten";

// The moving vehicles.
inline constexpr std::string_view kTovoNoFloor = "Couldn't initialize TovoController for {0}, can't find floor!";
inline constexpr std::string_view kTovoIncomplete =
    "TovoController '{0}': no runner in the current rules or no ObstacleController; it stays parked";
inline constexpr std::string_view kTovoRunnerStill =
    "TovoController '{0}': the runner stands still at set-up; the vehicle stays parked";
inline constexpr std::string_view kInstantiateObstacleRandom = "InstantiateObstacleRandom";
inline constexpr std::string_view kNoObstacleTemplates = "TovoSpawnObstaclePath '{0}': no obstacle templates to drop";

// The acting obstacles.
inline constexpr std::string_view kCustomJumpState = "Jump 1";
inline constexpr std::string_view kStoneIdleState = "notAnim";
inline constexpr std::string_view kStoneNoFallStates = "StoneFallController '{0}': no fall animations; the stone does not fall";

}  // namespace TrackTexts
