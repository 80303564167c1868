#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A build's multiplayer protocol version and the other versions it plays with. Text form:
// "current_version:103;compatible_versions:1,2".
class MultiplayerBuildVersion {
public:
    explicit MultiplayerBuildVersion(std::int32_t version) : m_currentLocalVersion(version) {}
    MultiplayerBuildVersion(std::int32_t version, std::vector<std::int32_t> compatibleVersions)
        : m_currentLocalVersion(version), m_compatibleVersions(std::move(compatibleVersions)) {}
    // Version 0 with no compatible versions, then the text is read unless it is empty.
    explicit MultiplayerBuildVersion(std::string_view text);

    // Parts that are not one key and one value are skipped, unknown keys ignored. A number that
    // does not parse rejects the whole text: false, and nothing changes.
    bool Deserialize(std::string_view text);
    std::string Serialize() const;

    bool IsCompatible(std::int32_t version) const;
    // Either side accepting the other is enough.
    bool IsCompatible(const MultiplayerBuildVersion& other) const;
    // False for a text that does not parse.
    bool IsCompatibleFromStream(std::string_view text) const;
    // The same with the remotely configured text under `key`.
    bool IsCompatibleFromKxServer(std::string_view key) const;
    static MultiplayerBuildVersion GetKxServerVersion(std::string_view key);

    std::int32_t currentLocalVersion() const { return m_currentLocalVersion; }
    const std::vector<std::int32_t>& compatibleVersions() const { return m_compatibleVersions; }

private:
    std::int32_t m_currentLocalVersion = 0;
    std::vector<std::int32_t> m_compatibleVersions;
};
