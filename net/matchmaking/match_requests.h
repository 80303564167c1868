#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KxGamelift {

class HttpUrlBuilder;

// Which games a join request may find.
struct MatchFindFilter {
    std::string gameId{};
    std::string name{};
    std::int32_t minPlayerCount = -1;
    std::int32_t maxPlayerCount = -1;
    bool isFull = false;

    // "game_id", "game_name", "is_full" (always), then the player counts that are not -1.
    void WriteParameters(HttpUrlBuilder& builder) const;
};

// The order in which a join request wants the games it finds.
struct MatchFindSorting {
    enum class SortingType : std::uint8_t { None = 0, Ascendent = 1, Descendent = 2 };

    SortingType creationTimeMilliseconds = SortingType::None;
    SortingType playerCount = SortingType::None;

    // "desc", "asc", or empty for anything else.
    static std::string_view SortingTypeToString(SortingType type);
    // "sort_by_creation_millis" and "sort_by_player_count", each unless None.
    void WriteParameters(HttpUrlBuilder& builder) const;
};

struct MatchJoinRequest {
    std::string region{};
    std::string fleetAlias{};
    std::int32_t maxPossibleResults = 0;
    std::optional<MatchFindFilter> filters{};
    std::optional<MatchFindSorting> sorting{};
    std::string gameSessionId{};

    // "fleet_alias", "region", "max_results" (unless 0), then the filter and sorting keys.
    void WriteParameters(HttpUrlBuilder& builder) const;

protected:
    void WriteFilterAndSorting(HttpUrlBuilder& builder) const;
};

struct QueueMatchJoinRequest : MatchJoinRequest {
    std::string queueId{};
    std::string buildName{};
    std::map<std::string, std::string> customQueueFilters{};

    void SetDefaultQueueFilter(std::string_view regionCode, std::string_view build);
    // Everything of a join request, "queue_name", "build_name", a "cqf_" key per custom
    // filter, then the filter and sorting keys again (their positions do not move).
    void WriteParameters(HttpUrlBuilder& builder) const;
};

struct MatchCreationRequest {
    std::string creator{};
    std::int32_t capacity = 0;
    std::string name{};
    std::string fleetAlias{};
    std::string region{};

    MatchCreationRequest& SetupMatchInfo(std::string_view creatorName, std::string_view gameName, std::int32_t gameCapacity);
    // "fleet_alias", "creator", "capacity" (always), "name", "region".
    void WriteParameters(HttpUrlBuilder& builder) const;
};

struct QueueMatchCreateRequest : MatchCreationRequest {
    std::string queueId{};
    std::string buildName{};
    std::map<std::string, std::string> customQueueFilters{};

    void SetDefaultQueueFilter(std::string_view regionCode, std::string_view build);
    // Everything of a creation request, then "queue_name", "build_name" and the "cqf_" keys.
    void WriteParameters(HttpUrlBuilder& builder) const;
};

}  // namespace KxGamelift
