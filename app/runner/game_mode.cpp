#include "game_mode.h"

std::optional<std::string> StartSceneOf(const std::string_view mode, const std::string_view defaultScene) {
    if (mode == "endless") return std::string(defaultScene);
    return std::nullopt;
}
