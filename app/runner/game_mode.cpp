#include "game_mode.h"

#include "foundation/config/configuration.h"

namespace {

constexpr std::string_view kFirstMissionLevel = "City1/Level1";

}  // namespace

std::optional<std::string> GameSceneOf(const std::string_view mode) {
    if (mode == "endless") return "Endless";
    if (mode == "mission") return "Mission";
    if (mode == "minigame") return "MiniGame";
    return std::nullopt;
}

void PrepareMode(const std::string_view mode) {
    if (mode == "mission" && !Configuration::lastSelectedMissionLevelId()) {
        Configuration::SetLastSelectedMissionLevelId(std::string(kFirstMissionLevel));
    }
    Configuration::SaveValues();
}
