/*
 * Measures how long it takes to turn a join request and a create request into one matchmaking URL;
 * nothing is sent.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "net/matchmaking/http_url_builder.h"
#include "net/matchmaking/match_requests.h"

namespace {

// The lobby's matchmaking address: the join and the create request written into one builder,
// then the canonical URI.
void BM_BuildTheLobbysMatchmakingUrl(benchmark::State& state) {
    // Both requests are filled once outside the loop, so only writing their parameters and
    // building the URL are timed.
    KxGamelift::QueueMatchJoinRequest join;
    join.maxPossibleResults = 15;
    join.queueId = "USE1-ZK2";
    join.SetDefaultQueueFilter("us-east-1", "zk2test");
    join.sorting = KxGamelift::MatchFindSorting{.playerCount = KxGamelift::MatchFindSorting::SortingType::Descendent};
    KxGamelift::MatchCreationRequest create;
    create.SetupMatchInfo("god", "103", 3).region = "us-east-1";
    for (auto _ : state) {
        // A fresh builder for each pass, since both requests add their parameters to it and a
        // reused one would keep collecting them.
        KxGamelift::HttpUrlBuilder builder("https://127.0.0.1:8080/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx");
        join.WriteParameters(builder);
        create.WriteParameters(builder);
        std::optional<std::string> url = builder.Build();
        benchmark::DoNotOptimize(url);
    }
}
BENCHMARK(BM_BuildTheLobbysMatchmakingUrl);

}  // namespace
