#pragma once

#include <string_view>

// The game modes' own texts: preference keys, resource paths and log lines.
namespace ModesTexts {

// The preference float of the best endless distance.
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kNoLevelLog = "MissionGameRules: no level template at Levels/{0}, the run goes on without a level";
inline constexpr std::string_view kNoRulesLog = "{0}: no GameRules on '{1}'";

// The test rules' log lines.
inline constexpr std::string_view kTestGameStartLog = "Rules OnGameStart";
inline constexpr std::string_view kTestGameInitializedLog = "Rules OnGameInitialized";
inline constexpr std::string_view kTestIngameLog = "Rules OnIngame";
inline constexpr std::string_view kTestGamePausedLog = "Rules OnGamePaused";
inline constexpr std::string_view kTestGameResumedLog = "Rules OnGameResumed";
inline constexpr std::string_view kTestLoseLog = "Rules OnLose";
inline constexpr std::string_view kTestGameOverLog = "Rules OnGameOver";
inline constexpr std::string_view kTestResetLog = "Rules OnReset";
inline constexpr std::string_view kTestReviveLog = "EndlessRules OnRevive";
inline constexpr std::string_view kTestSideCrashLog = "SideCrash GameRules";
inline constexpr std::string_view kTestSideCrashLoseLog = "SideCrash Lose ";
inline constexpr std::string_view kTestSideCrashTutorialLog = "SideCrash Tutorial GameRules";

}  // namespace ModesTexts
