#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/games/saved_game.h"

namespace engine {
class Resources;
}

// The games service's ids of the five achievements and the one leaderboard, configured values
// of the build read from the settings asset "Settings/GPGSIds".
struct GPGSIds {
    std::string achievement_vestir_un_avatar_por_completo;
    std::string achievement_completar_100_niveles_rio;
    std::string achievement_ganar_una_partida_multijugador;
    std::string achievement_comprar_un_avatar;
    std::string achievement_completar_10_niveles;
    std::string leaderboard_top_runners;

    // Members left out stay empty. Nullopt (logged) for text that is not a JSON object, an
    // unknown member or a member that is not text.
    static std::optional<GPGSIds> Parse(std::string_view json);
    // The asset under the data folder; all ids empty (logged) when it is missing or bad.
    static GPGSIds Load(const engine::Resources& resources);

    // The five achievements as the service is told of them: the two level counts are
    // incremental, one step a level; an empty id is left out.
    std::vector<platform::AchievementDefinition> Achievements() const;
};
