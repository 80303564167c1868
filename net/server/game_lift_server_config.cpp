/*
 * Turns the server's JSON settings file into the static values of GameLiftServerConfig. LoadConfig
 * reads the text, Parse starts from the defaults in Values and checks key by key, and LoadConfig
 * copies the result into the statics that the getters return. A bad value is logged and costs only
 * its own key.
 */
#include "net/server/game_lift_server_config.h"

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "foundation/util/globals.h"

namespace {

using Json = nlohmann::json;

void LogProblem(const std::string_view key, const std::string_view problem) {
    engine::Log::Warning("GameLiftServerConfig: \"" + std::string(key) + "\" " + std::string(problem));
}

// Takes an integer that fits in 32 bits (and, for a duration in seconds, is not negative) into
// `target`; anything else is logged and leaves `target` as it is.
void ReadInt(const Json& value, const std::string_view key, const bool duration, std::int32_t& target) {
    // A number written as 17.0 is a float to the parser and is refused as well.
    if (!value.is_number_integer()) return LogProblem(key, "is not an integer; the default is kept");
    // Unsigned values are compared as unsigned: 18446744073709551615 taken as signed would become
    // -1 and pass. 3000000000 is above 2147483647 and is refused.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return LogProblem(key, "is outside the 32-bit range; the default is kept");
    const auto number = static_cast<std::int32_t>(value.get<std::int64_t>());
    if (duration && number < 0) return LogProblem(key, "is a negative number of seconds; the default is kept");
    target = number;
}

}  // namespace

GameLiftServerConfig::Values GameLiftServerConfig::Parse(const std::string_view text) {
    Values values;
    // The false turns parse exceptions off: malformed text gives a discarded value, which the next
    // line tests.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("GameLiftServerConfig: the text is not a JSON object; every setting keeps its default");
        return values;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "playerCollisionEnabled") {
            if (value.is_boolean()) {
                values.playerCollisionEnabled = value.get<bool>();
            } else {
                LogProblem(key, "is not true or false; the default is kept");
            }
        } else if (key == "secondsToAddBot") {
            // A negative value is a setting of its own: the server adds no bot.
            ReadInt(value, key, false, values.secondsToAddBot);
        } else if (key == "secondsToStartLoading") {
            // Passes true for a duration, so -5 is logged and the default of 1 stays.
            ReadInt(value, key, true, values.secondsToStartLoading);
        } else if (key == "overrideVersion") {
            ReadInt(value, key, false, values.overrideVersion);
        } else {
            LogProblem(key, "is not a setting; ignored");
        }
    }
    return values;
}

// Uses the path held at the time of the call, so SetConfigFilePath has to come first. Until this
// runs, the statics hold -1 for the bot seconds and 0 for the loading seconds, not the 17 and 1 of
// Values.
void GameLiftServerConfig::LoadConfig() {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(m_configFilePath);
    const Values values = text ? Parse(*text) : Values{};
    if (!text) engine::Log::Warning("No readable " + m_configFilePath + ": the server runs with its failure settings");
    m_playerCollisionEnabled = values.playerCollisionEnabled;
    m_secondsToAddBot = values.secondsToAddBot;
    m_secondsToStartLoading = values.secondsToStartLoading;
    m_overrideVersion = values.overrideVersion;
    // Zero and negative values, the default -1 among them, leave the global version as it is.
    if (m_overrideVersion > 0) Globals::MULTIPLAYER_LOCAL_VERSION = m_overrideVersion;
}
