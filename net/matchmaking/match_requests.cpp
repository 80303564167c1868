/*
 * Writes the fields of the join and creation requests into an HttpUrlBuilder as query keys. The
 * builder drops empty strings, so text fields are passed without a check, while numbers need a
 * test of their own where a value means "not set". The queue variants first write their base
 * request's keys and then add the queue's. WriteParameters is not virtual: the static type of the
 * request decides which keys are sent.
 */
#include "net/matchmaking/match_requests.h"

#include "net/matchmaking/http_url_builder.h"
#include "net/matchmaking/matchmaking_texts.h"

namespace KxGamelift {

namespace Texts = MatchmakingTexts;

namespace {

void WriteQueueParameters(HttpUrlBuilder& builder, const std::string& queueId, const std::string& buildName,
                          const std::map<std::string, std::string>& customQueueFilters) {
    builder.Parameter(Texts::kQueueName, queueId).Parameter(Texts::kBuildName, buildName);
    for (const auto& [key, value] : customQueueFilters) {
        // The prefix keeps custom filters apart from the service's own keys: a filter "region" is
        // sent as "cqf_region". The map hands them over sorted by key.
        builder.Parameter(std::string(Texts::kCustomQueueFilterPrefix) + key, value);
    }
}

}  // namespace

void MatchFindFilter::WriteParameters(HttpUrlBuilder& builder) const {
    builder.Parameter(Texts::kGameId, gameId)
        .Parameter(Texts::kGameName, name)
        .Parameter(Texts::kIsFull, isFull ? Texts::kTrue : Texts::kFalse);
    // -1 stands for no limit given, so 0 is a real value and is sent.
    if (minPlayerCount != -1) builder.Parameter(Texts::kMinPlayerCount, std::to_string(minPlayerCount));
    if (maxPlayerCount != -1) builder.Parameter(Texts::kMaxPlayerCount, std::to_string(maxPlayerCount));
}

std::string_view MatchFindSorting::SortingTypeToString(const SortingType type) {
    switch (type) {
        case SortingType::Descendent: return Texts::kDescendent;
        case SortingType::Ascendent: return Texts::kAscendent;
        // None and values outside the enum give an empty text, which the builder would skip as a
        // value.
        default: return {};
    }
}

void MatchFindSorting::WriteParameters(HttpUrlBuilder& builder) const {
    if (creationTimeMilliseconds != SortingType::None) {
        builder.Parameter(Texts::kSortByCreationMillis, SortingTypeToString(creationTimeMilliseconds));
    }
    if (playerCount != SortingType::None) builder.Parameter(Texts::kSortByPlayerCount, SortingTypeToString(playerCount));
}

void MatchJoinRequest::WriteParameters(HttpUrlBuilder& builder) const {
    builder.Parameter(Texts::kFleetAlias, fleetAlias).Parameter(Texts::kRegion, region);
    // 0 means no maximum was asked for, and the key is left out.
    if (maxPossibleResults != 0) builder.Parameter(Texts::kMaxResults, std::to_string(maxPossibleResults));
    WriteFilterAndSorting(builder);
}

void MatchJoinRequest::WriteFilterAndSorting(HttpUrlBuilder& builder) const {
    // Filter and sorting are optional as a whole: without a filter not even "is_full" is sent.
    if (filters) filters->WriteParameters(builder);
    if (sorting) sorting->WriteParameters(builder);
}

void QueueMatchJoinRequest::SetDefaultQueueFilter(const std::string_view regionCode, const std::string_view build) {
    // Sets only the region and the build; the queue id and the custom filters stay as they were.
    region = regionCode;
    buildName = build;
}

void QueueMatchJoinRequest::WriteParameters(HttpUrlBuilder& builder) const {
    MatchJoinRequest::WriteParameters(builder);
    WriteQueueParameters(builder, queueId, buildName, customQueueFilters);
    WriteFilterAndSorting(builder);
}

MatchCreationRequest& MatchCreationRequest::SetupMatchInfo(const std::string_view creatorName, const std::string_view gameName,
                                                           const std::int32_t gameCapacity) {
    creator = creatorName;
    name = gameName;
    capacity = gameCapacity;
    // The result refers to the base type, so calling WriteParameters through it writes no queue
    // keys, even for a QueueMatchCreateRequest.
    return *this;
}

void MatchCreationRequest::WriteParameters(HttpUrlBuilder& builder) const {
    builder.Parameter(Texts::kFleetAlias, fleetAlias)
        .Parameter(Texts::kCreator, creator)
        .Parameter(Texts::kCapacity, std::to_string(capacity))
        .Parameter(Texts::kName, name)
        .Parameter(Texts::kRegion, region);
}

void QueueMatchCreateRequest::SetDefaultQueueFilter(const std::string_view regionCode, const std::string_view build) {
    region = regionCode;
    buildName = build;
}

void QueueMatchCreateRequest::WriteParameters(HttpUrlBuilder& builder) const {
    MatchCreationRequest::WriteParameters(builder);
    WriteQueueParameters(builder, queueId, buildName, customQueueFilters);
}

}  // namespace KxGamelift
