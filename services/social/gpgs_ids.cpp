/*
 * Reads the games service's ids from JSON settings and lists the achievements that have one. Parse
 * is strict, while Load turns a missing or rejected asset into a GPGSIds with empty ids, so its
 * callers have no failure case to handle. Achievements then drops empty ids, which makes the list
 * empty in that case.
 */
#include "services/social/gpgs_ids.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "services/social/gpgs_texts.h"

namespace {

// Logs the reason and gives nullopt, so Parse can reject its input in a single return.
std::optional<GPGSIds> Invalid(const std::string_view why) {
    engine::Log::Error(std::string("GPGSIds - ").append(why));
    return std::nullopt;
}

}  // namespace

std::optional<GPGSIds> GPGSIds::Parse(const std::string_view json) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return Invalid("not a JSON object");
    GPGSIds ids;
    for (const auto& [name, value] : root.items()) {
        std::string* const member =
            name == "achievement_vestir_un_avatar_por_completo"    ? &ids.achievement_vestir_un_avatar_por_completo
            : name == "achievement_completar_100_niveles_rio"      ? &ids.achievement_completar_100_niveles_rio
            : name == "achievement_ganar_una_partida_multijugador" ? &ids.achievement_ganar_una_partida_multijugador
            : name == "achievement_comprar_un_avatar"              ? &ids.achievement_comprar_un_avatar
            : name == "achievement_completar_10_niveles"           ? &ids.achievement_completar_10_niveles
            : name == "leaderboard_top_runners"                    ? &ids.leaderboard_top_runners
                                                                   : nullptr;
        // One bad member rejects the whole text, and ids already read from it are dropped with the
        // local `ids`.
        if (!member) return Invalid("unknown member " + name);
        if (!value.is_string()) return Invalid(name + " is not text");
        *member = value.get<std::string>();
    }
    return ids;
}

GPGSIds GPGSIds::Load(const engine::Resources& resources) {
    const std::optional<engine::Json> json = resources.ReadJson(GPGSTexts::kIdsPath);
    if (!json) return {};
    // The parsed asset is turned back into text so that it goes through Parse's member checks.
    return Parse(json->dump()).value_or(GPGSIds{});
}

std::vector<platform::AchievementDefinition> GPGSIds::Achievements() const {
    // A step count of 0 stands for an achievement that is not incremental.
    const platform::AchievementDefinition all[] = {
        {achievement_vestir_un_avatar_por_completo, 0},
        {achievement_completar_100_niveles_rio, GPGSTexts::kHundredLevelsSteps},
        {achievement_ganar_una_partida_multijugador, 0},
        {achievement_comprar_un_avatar, 0},
        {achievement_completar_10_niveles, GPGSTexts::kTenLevelsSteps},
    };
    std::vector<platform::AchievementDefinition> declared;
    for (const platform::AchievementDefinition& achievement : all) {
        if (!achievement.id.empty()) declared.push_back(achievement);
    }
    return declared;
}
