/*
 * Reads and writes the version text and decides whether two builds can play together. Deserialize
 * splits the text at ';' into parts, each part at ':' into key and value, and the compatible list
 * at ','. The remote variants fetch their text by key and then take the same path as a local one.
 */
#include "net/session/multiplayer_build_version.h"

#include <charconv>
#include <optional>

#include "platform/remote_config/remote_config_reads.h"

namespace {

constexpr std::string_view kCurrentVersionKey = "current_version";
constexpr std::string_view kCompatibleVersionsKey = "compatible_versions";

// The parts of `text` between separators, empty parts included.
std::vector<std::string_view> Split(const std::string_view text, const char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // There is always at least one part: an empty text yields one empty part, and a trailing
    // separator adds one at the end.
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal 32-bit integer with an optional sign and surrounding white space.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text, so "12a" is rejected, as is a value beyond 32 bits.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

MultiplayerBuildVersion::MultiplayerBuildVersion(const std::string_view text) {
    if (!text.empty()) Deserialize(text);
}

bool MultiplayerBuildVersion::Deserialize(const std::string_view text) {
    // The work is done on copies that are stored only at the end, so a bad number halfway leaves
    // the object as it was. A key that is absent keeps its present value.
    std::int32_t current = m_currentLocalVersion;
    std::vector<std::int32_t> compatible = m_compatibleVersions;
    for (const std::string_view part : Split(text, ';')) {
        const std::vector<std::string_view> pair = Split(part, ':');
        if (pair.size() != 2) continue;
        if (pair[0] == kCurrentVersionKey) {
            const std::optional<std::int32_t> version = ParseInt(pair[1]);
            if (!version) return false;
            current = *version;
        } else if (pair[0] == kCompatibleVersionsKey) {
            compatible.clear();
            // An empty value means an empty list; splitting it would give one empty entry, which
            // ParseInt rejects.
            if (pair[1].empty()) continue;
            for (const std::string_view entry : Split(pair[1], ',')) {
                const std::optional<std::int32_t> version = ParseInt(entry);
                if (!version) return false;
                compatible.push_back(*version);
            }
        }
    }
    m_currentLocalVersion = current;
    m_compatibleVersions = std::move(compatible);
    return true;
}

std::string MultiplayerBuildVersion::Serialize() const {
    std::string text = std::string(kCurrentVersionKey) + ":" + std::to_string(m_currentLocalVersion) + ";" +
                       std::string(kCompatibleVersionsKey) + ":";
    for (std::size_t i = 0; i < m_compatibleVersions.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(m_compatibleVersions[i]);
    }
    return text;
}

bool MultiplayerBuildVersion::IsCompatible(const std::int32_t version) const {
    if (version == m_currentLocalVersion) return true;
    for (const std::int32_t compatible : m_compatibleVersions) {
        if (compatible == version) return true;
    }
    return false;
}

// If 103 lists 101 and 101 lists nothing, the two are compatible whichever side asks.
bool MultiplayerBuildVersion::IsCompatible(const MultiplayerBuildVersion& other) const {
    return IsCompatible(other.m_currentLocalVersion) || other.IsCompatible(m_currentLocalVersion);
}

bool MultiplayerBuildVersion::IsCompatibleFromStream(const std::string_view text) const {
    // A text that parses but names no known key leaves this at version 0 with no compatible
    // versions.
    MultiplayerBuildVersion other(0);
    return other.Deserialize(text) && IsCompatible(other);
}

bool MultiplayerBuildVersion::IsCompatibleFromKxServer(const std::string_view key) const {
    return IsCompatibleFromStream(platform::RemoteConfigReads::GetValueString(key));
}

MultiplayerBuildVersion MultiplayerBuildVersion::GetKxServerVersion(const std::string_view key) {
    // The constructor ignores the result of Deserialize, so a rejected text yields version 0 and
    // not an error.
    return MultiplayerBuildVersion(platform::RemoteConfigReads::GetValueString(key));
}
