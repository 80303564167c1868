/*
 * Maps a screen object's name to its analytics name through a fixed table read from top to bottom.
 * Of stops at the first row whose text occurs in the name and answers from that row alone; it
 * keeps no state between calls.
 */
#include "run/analytics/analytics_screen_name.h"

#include "foundation/util/string_extensions.h"

namespace AnalyticsScreenName {

namespace {

struct Row {
    std::string_view contains;
    // Empty: nothing is reported.
    std::string_view name;
};

// Named because both the table and the special case in Of refer to it.
constexpr std::string_view kConsumableStore = "ConsumableStore";

// Tested in this order; the first hit decides.
constexpr Row kRows[] = {
    {"MainMenu", "MainMenu"},
    {"LoadIngame", ""},
    {"MultiplayerHome", "MultiplayerHome"},
    {"MultiplayerLobby", "MultiplayerLobby"},
    {"InGameEndless", "InGameEndless"},
    {"InGameMissions", "InGameMission"},
    {"InGameMultiplayer", "InGameMultiplayer"},
    {kConsumableStore, "StorePowerUps"},
    {"CustomStore", "StoreCustomization"},
    {"IAPStore", "StoreIAP"},
    {"Revive", "Revive"},
    {"LevelsMenu", "LevelsMenu"},
    {"GameOverEndless", "GameOverEndless"},
    {"GameOverMissions", "GameOverMission"},
    {"MultiplayerGameOver", "GameOverMultiplayer"},
    {"HighScore", "HighScore"},
    {"Pause", "Pause"},
    {"Config", "Config"},
    {"NicknameMultiplayer", "NickNameMultiplayer"},
    {"DailyGift", "DailyGift"},
    {"Push", "PushIAP"},
};

}  // namespace

std::optional<std::string_view> Of(const std::string_view objectName, const bool buyPickupsExists) {
    for (const Row& row : kRows) {
        if (!StringExtensions::Contains(objectName, row.contains, StringComparison::OrdinalIgnoreCase)) continue;
        // A hit without a name ends the search; later rows are not tried. The row's own text is
        // compared here, so the letter case of objectName does not matter.
        if (row.name.empty() || (row.contains == kConsumableStore && buyPickupsExists)) return std::nullopt;
        // Points into the table's literals, so it outlives objectName: "InGameMissions" gives
        // "InGameMission".
        return row.name;
    }
    return std::nullopt;
}

}  // namespace AnalyticsScreenName
