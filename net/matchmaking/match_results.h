#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KxGamelift {

// The place in a game session that the service found or created for the player.
struct MatchJoinResult {
    bool success = false;
    std::string ipAddress{};
    std::int32_t port = -1;
    std::string error{};
    std::string PlayerSessionId{};
    std::string PlayerData{};
    std::string GameSessionId{};
    std::string FleetId{};

    void Reset() { *this = MatchJoinResult{}; }
    // Resets, then reads a reply "result=true,player_session=[[ip_address=...,port=...]]" or
    // "result=false,error=...".
    void Parse(std::string_view text);
};

struct MatchCreationResult {
    bool success = false;
    std::string gameSessionId{};
    std::string ipAddress{};
    std::int32_t port = -1;
    std::string error{};

    // Restores all but gameSessionId.
    void Reset();
    void Parse(std::string_view text);
};

struct Realm {
    std::string RegionId{};
    std::string BuildName{};
    std::map<std::string, std::string> CustomData{};
};

struct RealmInformationResult {
    std::vector<Realm> Realms{};
    std::vector<std::string> Regions{};
    std::vector<std::string> Builds{};
    std::string Error{};

    // Returns the reply's success: true unless its "result" says otherwise.
    bool Parse(std::string_view text);
};

// A reply's truth value: "true" or "false" in any letter case with white space around it; any
// other text is false.
bool ParseReplyBool(std::string_view text);
// A reply's decimal integer; 0 for text that is not one (or does not fit).
std::int32_t ParseReplyInt(std::string_view text);

}  // namespace KxGamelift
