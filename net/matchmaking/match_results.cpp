/*
 * Reads the service's text replies into result structs. MavriSON splits a reply into keys and
 * texts, nested values are unpacked with a second call, and Take copies the fields that are
 * present, so absent ones keep what they held. The join and creation results reset themselves
 * first and count as failed without a "result" key. The realm result instead adds to what it
 * already holds and counts as successful without that key.
 */
#include "net/matchmaking/match_results.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <type_traits>

#include "foundation/util/mavri_son.h"
#include "net/matchmaking/matchmaking_texts.h"

namespace KxGamelift {

namespace Texts = MatchmakingTexts;
using KxLib::MavriSON;

namespace {

// The result is a view into the same characters, so it lives no longer than they do.
std::string_view TrimSpace(std::string_view text) {
    const auto isSpace = [](const char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Copies the value of `key` into `out` when present.
template <typename Value>
void Take(const MavriSON::Dictionary& values, const std::string_view key, Value& out) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        // A key that is present but holds no valid number gives 0, while an absent key leaves the
        // old value, such as the -1 of a port.
        out = ParseReplyInt(found->second);
    } else {
        out = found->second;
    }
}

// Keeps the order in which items were first seen. The search is linear in the length of the list.
void AddUnlessPresent(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

}  // namespace

bool ParseReplyBool(const std::string_view text) {
    const std::string_view trimmed = TrimSpace(text);
    // The four-iterator form also compares lengths, so "true1" does not match. Only the reply's
    // side is lowered, which requires kTrue to be in lower case: " TRUE " gives true.
    return std::equal(trimmed.begin(), trimmed.end(), Texts::kTrue.begin(), Texts::kTrue.end(),
                      [](const char a, const char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::int32_t ParseReplyInt(const std::string_view text) {
    const std::string_view digits = TrimSpace(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: " 7777 " gives 7777 after trimming, but "80x" stops at the
    // "x" and gives 0. "99999999999" does not fit 32 bits and gives 0 too. A leading "+" is not
    // accepted by from_chars.
    if (error != std::errc{} || end != digits.data() + digits.size()) return 0;
    return value;
}

void MatchJoinResult::Parse(const std::string_view text) {
    const MavriSON::Dictionary values = MavriSON::Parse(text);
    Reset();
    if (const auto result = values.find(Texts::kResult); result != values.end()) success = ParseReplyBool(result->second);
    if (!success) {
        Take(values, Texts::kError, error);
        return;
    }
    const auto session = values.find(Texts::kPlayerSession);
    // The join still counts as successful here, with an empty address and port -1.
    if (session == values.end()) return;
    const MavriSON::Dictionary inner = MavriSON::Descapsulate(session->second);
    Take(inner, Texts::kIpAddress, ipAddress);
    Take(inner, Texts::kPort, port);
    Take(inner, Texts::kSessionId, PlayerSessionId);
    Take(inner, Texts::kGameSessionId, GameSessionId);
    Take(inner, Texts::kFleetId, FleetId);
    Take(inner, Texts::kPlayerData, PlayerData);
}

// Because gameSessionId is left alone, it still holds the earlier id after a failed reply or one
// without that key.
void MatchCreationResult::Reset() {
    success = false;
    ipAddress.clear();
    port = -1;
    error.clear();
}

void MatchCreationResult::Parse(const std::string_view text) {
    const MavriSON::Dictionary values = MavriSON::Parse(text);
    Reset();
    if (const auto result = values.find(Texts::kResult); result != values.end()) success = ParseReplyBool(result->second);
    if (!success) {
        Take(values, Texts::kError, error);
        return;
    }
    if (const auto session = values.find(Texts::kGameSession); session != values.end()) {
        const MavriSON::Dictionary inner = MavriSON::Descapsulate(session->second);
        Take(inner, Texts::kIpAddress, ipAddress);
        Take(inner, Texts::kPort, port);
    }
    // Read from the outer reply, unlike in MatchJoinResult, where the id comes from inside the
    // player session.
    Take(values, Texts::kGameSessionId, gameSessionId);
}

bool RealmInformationResult::Parse(const std::string_view text) {
    const MavriSON::Dictionary values = MavriSON::Parse(text);
    bool success = true;
    if (const auto result = values.find(Texts::kResult); result != values.end()) success = ParseReplyBool(result->second);
    if (!success) {
        Take(values, Texts::kError, Error);
        // The lists keep what earlier replies put there.
        return false;
    }
    if (const auto realms = values.find(Texts::kRealmList); realms != values.end()) {
        for (const MavriSON::Dictionary& entry : MavriSON::ParseArrayMap(realms->second)) {
            Realm realm;
            Take(entry, Texts::kBuildName, realm.BuildName);
            Take(entry, Texts::kRegion, realm.RegionId);
            if (const auto custom = entry.find(Texts::kCustomData); custom != entry.end()) {
                for (const auto& [key, value] : MavriSON::Descapsulate(custom->second)) realm.CustomData[key] = value;
            }
            // Realms are appended without a search for equal ones, so parsing the same reply twice
            // doubles them, while Regions and Builds stay the same.
            Realms.push_back(std::move(realm));
        }
    }
    if (const auto regions = values.find(Texts::kRegionList); regions != values.end()) {
        for (std::string& region : MavriSON::ParseArray(regions->second)) AddUnlessPresent(Regions, std::move(region));
    }
    if (const auto builds = values.find(Texts::kBuildList); builds != values.end()) {
        for (std::string& build : MavriSON::ParseArray(builds->second)) AddUnlessPresent(Builds, std::move(build));
    }
    return true;
}

}  // namespace KxGamelift
