/*
 * Checks which query keys the join and creation requests write, and in what order. Both write into
 * the same URL builder, join first, so a key they share keeps the join's place and takes the
 * creation's value unless that is empty. The tests build the URL and compare the text after the
 * question mark, which covers keys, values and order at once.
 */
#include "net/matchmaking/match_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/matchmaking/http_url_builder.h"

namespace {

using namespace KxGamelift;
using Sorting = MatchFindSorting::SortingType;

// Lists the keys as the builder holds them, without building a URL.
std::vector<std::string> Keys(const HttpUrlBuilder& builder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : builder.parameters()) keys.push_back(key);
    return keys;
}

std::string Query(const HttpUrlBuilder& builder) {
    // An address that cannot be built gives an empty query, the same as a request that wrote no
    // parameters.
    const std::string url = builder.Build().value_or("");
    const auto mark = url.find('?');
    return mark == std::string::npos ? "" : url.substr(mark + 1);
}

// The requests the lobby sends, written one after the other as the client does.
TEST(MatchRequests, TheLobbysRequestsWriteTheirKeysInTheServicesOrder) {
    QueueMatchJoinRequest join;
    join.maxPossibleResults = 15;
    join.queueId = "USE1-ZK2";
    join.SetDefaultQueueFilter("us-east-1", "zk2test");
    join.sorting = MatchFindSorting{.playerCount = Sorting::Descendent};
    QueueMatchCreateRequest create;
    create.SetupMatchInfo("god", "103", 3).region = "us-east-1";
    create.queueId = "USE1-ZK2";
    // Queue and build equal the join's values, so the expected text is the same whether or not the
    // creation writes them again: a repeated key keeps its place.
    create.buildName = "zk2test";

    HttpUrlBuilder builder("https://mm.example/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx");
    join.WriteParameters(builder);
    static_cast<const MatchCreationRequest&>(create).WriteParameters(builder);
    EXPECT_EQ(Query(builder),
              "region=us-east-1&max_results=15&sort_by_player_count=desc&queue_name=USE1-ZK2&build_name=zk2test"
              "&creator=god&capacity=3&name=103");
}

TEST(MatchRequests, SharedKeysKeepTheirPlaceAndTakeTheCreationValue) {
    MatchJoinRequest join;
    join.region = "us-east-1";
    // The creation sets no alias, so this one survives, while its region replaces us-east-1 in the
    // second position.
    join.fleetAlias = "alias-join";
    MatchCreationRequest create;
    create.region = "eu-west-1";
    HttpUrlBuilder builder("https://mm.example/");
    join.WriteParameters(builder);
    create.WriteParameters(builder);
    EXPECT_EQ(Query(builder), "fleet_alias=alias-join&region=eu-west-1&capacity=0")
        << "an empty creation alias leaves the join's; capacity is always written";

    HttpUrlBuilder bare("https://mm.example/");
    MatchJoinRequest{}.WriteParameters(bare);
    MatchCreationRequest{}.WriteParameters(bare);
    // Default requests write next to nothing; capacity appears even at 0, unlike max_results.
    EXPECT_EQ(Keys(bare), std::vector<std::string>{"capacity"}) << "no alias, no region, no max_results at 0";
}

TEST(MatchRequests, FilterAndSortingKeys) {
    struct Case {
        MatchFindFilter filter;
        MatchFindSorting sorting;
        const char* query;
    };
    // Assigning even a default filter writes is_full=false, whereas the lobby's join, which
    // assigns none, has no such key. Player counts left unset are omitted, but a minimum of 0 that
    // was set is written. Sorting adds a key only for a field with a direction.
    const Case cases[] = {
        {{}, {}, "is_full=false"},
        {{.gameId = "g1", .name = "race", .minPlayerCount = 0, .maxPlayerCount = 3, .isFull = true},
         {.creationTimeMilliseconds = Sorting::Ascendent, .playerCount = Sorting::Descendent},
         "game_id=g1&game_name=race&is_full=true&min_player_count=0&max_player_count=3&sort_by_creation_millis=asc"
         "&sort_by_player_count=desc"},
        {{.maxPlayerCount = 2}, {.creationTimeMilliseconds = Sorting::Descendent},
         "is_full=false&max_player_count=2&sort_by_creation_millis=desc"},
    };
    for (const Case& c : cases) {
        MatchJoinRequest join;
        join.filters = c.filter;
        join.sorting = c.sorting;
        HttpUrlBuilder builder("https://mm.example/");
        join.WriteParameters(builder);
        EXPECT_EQ(Query(builder), c.query);
    }
    // A value outside the enum must give empty text, like None; the builder then skips the key.
    EXPECT_EQ(MatchFindSorting::SortingTypeToString(static_cast<Sorting>(7)), "");
    EXPECT_EQ(MatchFindSorting::SortingTypeToString(Sorting::None), "");
}

TEST(MatchRequests, QueueFormsAddTheQueueAndCustomFilters) {
    QueueMatchJoinRequest join;
    join.region = "us-east-1";
    join.queueId = "Q";
    // Given as mode, then lang, but written as lang, then mode: the custom filters come out in key
    // order, each with the cqf_ prefix.
    join.customQueueFilters = {{"mode", "race"}, {"lang", "es"}};
    join.filters = MatchFindFilter{.name = "g"};
    HttpUrlBuilder joinBuilder("https://mm.example/");
    join.WriteParameters(joinBuilder);
    EXPECT_EQ(Query(joinBuilder), "region=us-east-1&game_name=g&is_full=false&queue_name=Q&cqf_lang=es&cqf_mode=race")
        << "the filter keys written again keep their first places";

    QueueMatchCreateRequest create;
    create.SetDefaultQueueFilter("sa-east-1", "b");
    create.customQueueFilters = {{"x", "1"}};
    HttpUrlBuilder createBuilder("https://mm.example/");
    create.WriteParameters(createBuilder);
    // Capacity leads because the region here comes from the queue filter, which is written after
    // the base creation keys.
    EXPECT_EQ(Query(createBuilder), "capacity=0&region=sa-east-1&build_name=b&cqf_x=1");
}

}  // namespace
