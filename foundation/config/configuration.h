#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/config/game_mode.h"

// The player's saved counters and settings, kept as typed preference entries and written with
// one store save by SaveValues.
class Configuration {
public:
    static void LoadValues();
    static void SaveValues();

    static GameMode currentGameMode();
    static void SetCurrentGameMode(GameMode mode);
    static std::optional<std::string> lastSelectedMissionLevelId();
    static void SetLastSelectedMissionLevelId(const std::string& levelId);
    // Tutorial phases are saved as their enumeration numbers.
    static int lastCompletedBasicTutorialPhase();
    static void SetLastCompletedBasicTutorialPhase(int phase);
    static int lastCompletedSkateParkTutorialPhase();
    static void SetLastCompletedSkateParkTutorialPhase(int phase);
    static std::string nicknameUser();
    static void SetNicknameUser(const std::string& nickname);
    // Ticks of the local date and time of the first use.
    static std::int64_t installationDate();

    static int playCount();
    static void SetPlayCount(int count);
    static int playEndlessCount();
    static void SetPlayEndlessCount(int count);
    static int playLevelCount();
    static void SetPlayLevelCount(int count);
    static int playMultiplayerCount();
    static void SetPlayMultiplayerCount(int count);
    static int missionsLoseCount();
    static void SetMissionsLoseCount(int count);
    static int missionsWinCount();
    static void SetMissionsWinCount(int count);
    static int endlessSecondsCount();
    static void SetEndlessSecondsCount(int count);
    static int numberPickupCollected();
    static void SetNumberPickupCollected(int count);
    static int multiplayerEndCount();
    static void SetMultiplayerEndCount(int count);
    static int multiplayerStartedCount();
    static void SetMultiplayerStartedCount(int count);
    static int sessionCounter();
    static void SetSessionCounter(int count);

    static int playCountSession();
    static int numberCoins();
    static int numberCoinsToRevive();
    static GameMode tutorialGameMode;

    // Back to first use: fresh entries and defaults (tests, a restored cloud save).
    static void Reset();
};
