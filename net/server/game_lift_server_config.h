#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The settings of a dedicated race server, read from "server.cfg" (a JSON object) in the
// server's working folder.
class GameLiftServerConfig {
public:
    // What one file gives. A missing or unreadable file, or text that is not a JSON object,
    // gives every failure value; a key that is missing gives its own. A value of another type,
    // outside 32 bits or a negative "secondsToStartLoading" keeps its key's failure value, and
    // an unknown key is ignored: each such problem is logged with its key. A negative
    // "secondsToAddBot" is kept: that server adds no bot.
    struct Values {
        bool playerCollisionEnabled = false;
        std::int32_t secondsToAddBot = 17;
        std::int32_t secondsToStartLoading = 1;
        std::int32_t overrideVersion = -1;

        bool operator==(const Values&) const = default;
    };

    static Values Parse(std::string_view text);

    // Reads the file; a positive "overrideVersion" then replaces the build's multiplayer version.
    static void LoadConfig();

    static const std::string& configFilePath() { return m_configFilePath; }
    static void SetConfigFilePath(std::string_view path) { m_configFilePath = path; }
    static bool playerCollisionEnabled() { return m_playerCollisionEnabled; }
    static std::int32_t secondsToAddBot() { return m_secondsToAddBot; }
    static std::int32_t secondsToStartLoading() { return m_secondsToStartLoading; }
    static std::int32_t overrideVersion() { return m_overrideVersion; }

private:
    inline static std::string m_configFilePath{"server.cfg"};
    inline static bool m_playerCollisionEnabled = false;
    inline static std::int32_t m_secondsToAddBot = -1;
    inline static std::int32_t m_secondsToStartLoading = 0;
    inline static std::int32_t m_overrideVersion = -1;
};
