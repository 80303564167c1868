#include "net/server/game_lift_server_config.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "foundation/util/globals.h"

namespace {

using Json = nlohmann::json;

std::optional<std::int32_t> ReadInt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ReadBool(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

}  // namespace

GameLiftServerConfig::Values GameLiftServerConfig::Parse(const std::string_view text) {
    const Values failure;
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return failure;
    Values values;
    values.playerCollisionEnabled = ReadBool(json, "playerCollisionEnabled").value_or(failure.playerCollisionEnabled);
    values.secondsToAddBot = ReadInt(json, "secondsToAddBot").value_or(failure.secondsToAddBot);
    values.secondsToStartLoading = ReadInt(json, "secondsToStartLoading").value_or(failure.secondsToStartLoading);
    values.overrideVersion = ReadInt(json, "overrideVersion").value_or(failure.overrideVersion);
    return values;
}

void GameLiftServerConfig::LoadConfig() {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(m_configFilePath);
    const Values values = text ? Parse(*text) : Values{};
    if (!text) engine::Log::Warning("No readable " + m_configFilePath + ": the server runs with its failure settings");
    m_playerCollisionEnabled = values.playerCollisionEnabled;
    m_secondsToAddBot = values.secondsToAddBot;
    m_secondsToStartLoading = values.secondsToStartLoading;
    m_overrideVersion = values.overrideVersion;
    if (m_overrideVersion > 0) Globals::MULTIPLAYER_LOCAL_VERSION = m_overrideVersion;
}
