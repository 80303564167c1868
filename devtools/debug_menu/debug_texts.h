#pragma once

#include <string_view>

#include "engine/input/key_code.h"

// The debug menu's own texts: platform-store keys with their defaults, labels and log lines.
namespace DebugTexts {

// Platform-store switches: a tool is on only when its key holds 1.
inline constexpr std::string_view kFpsActived = "fps_actived";
inline constexpr std::string_view kLogActived = "log_actived";
inline constexpr std::string_view kInspectorActived = "inspector_actived";

// The performance graph's settings and their defaults.
inline constexpr std::string_view kFpsGraphPosition = "fps_graph_position";
inline constexpr std::string_view kFpsFpsModule = "fps_fps_module";
inline constexpr std::string_view kFpsAudioModule = "fps_audio_module";
inline constexpr std::string_view kFpsRamModule = "fps_ram_module";
inline constexpr std::string_view kFpsAdvancedPosition = "fps_advanced_position";
inline constexpr std::string_view kFpsAdvancedModule = "fps_advanced_module";
inline constexpr int kDefaultGraphPosition = 0;
inline constexpr int kDefaultModuleLevel = 0;
inline constexpr int kDefaultAdvancedPosition = 3;

// Menu labels: the tool's name, then its state.
inline constexpr std::string_view kFpsLabel = "FPS\n";
inline constexpr std::string_view kLogsLabel = "Logs\n";
inline constexpr std::string_view kInspectorLabel = "Inspector\n";
inline constexpr std::string_view kOn = "(on)";
inline constexpr std::string_view kOff = "(off)";

// The extension's child whose children become menu buttons.
inline constexpr std::string_view kButtonsChild = "Buttons";

// Cheats.
inline constexpr float kCheatCoins = 375000.0f;
inline constexpr float kCheatPremiumCoins = 5000.0f;
inline constexpr int kMainMenuScreen = 1;
inline constexpr std::string_view kLevelsFolder = "Levels/City1";
inline constexpr std::string_view kStationsFolder = "TovoStations/City1";
inline constexpr std::string_view kLevelsLog = "Levels {0} Tovo Stations {1}";
inline constexpr std::string_view kLevelUnlockedKey = "LevelData_A{0}_Unlocked";
inline constexpr std::string_view kStationUnlockedKey = "TovoStationData_BS{0}_Unlocked";
inline constexpr std::string_view kStationActivatedKey = "TovoStationData_BS{0}_Activated";
inline constexpr std::string_view kLanguageLabel = "LangChan ";
inline constexpr std::string_view kCrashTestMessage = "Crash is Test";
inline constexpr std::string_view kCrashTestType = "Exception";
inline constexpr std::string_view kCrashTestCaught = "Debug menu: test error \"{0}\" handed to crash reporting";
inline constexpr std::string_view kStreetTypeSuffix = " (StreetController)";
inline constexpr engine::KeyCode kDropCollectableKey = engine::KeyCode::Y;

// In the window the menu also opens and closes from this key.
inline constexpr engine::KeyCode kMenuKey = engine::KeyCode::Tab;

}  // namespace DebugTexts
