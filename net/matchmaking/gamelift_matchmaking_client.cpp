/*
 * Sends a matchmaking request as a URL query and turns the reply into a MatchJoinResult. The two
 * request objects write their keys into one HttpUrlBuilder, and the built address goes to a
 * routine that waits for the transfer frame by frame. The routine reports a body and a status
 * text; the lambda given to it parses the body on "OK" and otherwise passes the status on as the
 * error.
 */
#include "net/matchmaking/gamelift_matchmaking_client.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "net/matchmaking/http_url_builder.h"
#include "net/matchmaking/matchmaking_texts.h"
#include "platform/http/http_get_request.h"

namespace KxGamelift {

namespace Texts = MatchmakingTexts;

void GameliftMatchmakingClient::Describe(engine::TypeBuilder<GameliftMatchmakingClient>& type) {
    // The strings are the names the fields are registered under; they are separate from the member
    // names, so renaming a member does not change them.
    type.Field("joinMatchUrl", &GameliftMatchmakingClient::m_joinMatchUrl)
        .Field("joinMatchQueueUrl", &GameliftMatchmakingClient::m_joinMatchQueueUrl)
        .Field("joinOrCreateMatchUrl", &GameliftMatchmakingClient::m_joinOrCreateMatchUrl)
        .Field("joinOrCreateMatchQueueUrl", &GameliftMatchmakingClient::m_joinOrCreateMatchQueueUrl)
        .Field("createMatchUrl", &GameliftMatchmakingClient::m_createMatchUrl)
        .Field("createMatchQueueUrl", &GameliftMatchmakingClient::m_createMatchQueueUrl)
        .Field("realmListInfoUrl", &GameliftMatchmakingClient::m_realmListInfoUrl)
        .Field("caFile", &GameliftMatchmakingClient::m_caFile);
}

void GameliftMatchmakingClient::JoinOrCreateMatchQueue(const QueueMatchJoinRequest& join,
                                                       const MatchCreationRequest& creation, JoinCallback callback) {
    HttpUrlBuilder builder(m_joinOrCreateMatchQueueUrl);
    join.WriteParameters(builder);
    // Empty creation fields are skipped by the builder, so a region given by the join request
    // stays when the creation request has none.
    creation.WriteParameters(builder);
    const std::optional<std::string> url = builder.Build();
    MatchJoinResult result;
    if (!url) {
        result.error = Texts::kUnknownError;
        if (callback) callback(result);
        return;
    }
    // The routine takes its own copy of the address and the lambda its own copy of the callback,
    // because the locals end with this call while the transfer goes on.
    const engine::Coroutine started = StartCoroutine(HttpRequest(
        *url, [callback](const std::string& response, const std::string& status) {
            MatchJoinResult reply;
            if (status == Texts::kStatusOk) {
                reply.Parse(response);
            } else {
                reply.error = status;
            }
            if (callback) callback(reply);
        }));
    // An inactive component runs no routine: say so rather than leave the caller waiting.
    if (!started) {
        engine::Log::Warning(Texts::kNotRunning);
        result.error = Texts::kUnknownError;
        if (callback) callback(result);
    }
}

engine::Routine GameliftMatchmakingClient::HttpRequest(std::string url, HttpCallback callback) const {
    // Destroying the routine (with this component) aborts the transfer and joins its worker, so
    // no thread outlives what it writes to and the callback never runs.
    platform::HttpGetRequest request(std::move(url), kRequestTimeout, {}, platform::HttpGetRequest::kMaxBodyBytes,
                                     m_caFile);
    while (!request.finished()) co_await engine::WaitForNextFrame();
    // Reached only once finished() has been true, so the result is complete.
    platform::HttpGetRequest::Result result = request.Take();
    if (result.ok) {
        callback(result.body, std::string(Texts::kStatusOk));
    } else {
        // A failure without a text gets one here, so the caller's error is not left empty.
        callback({}, result.error.empty() ? std::string(Texts::kStatusNotStarted) : result.error);
    }
}

}  // namespace KxGamelift
