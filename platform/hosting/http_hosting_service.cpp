/*
 * Carries the hosting calls over HTTP in two ways. Direct requests go through Call, which blocks
 * on Post and turns the reply into an outcome. Events take the other path: Poll runs Post on a
 * background thread, and a later Poll hands the finished reply to Deliver, which runs the
 * callbacks on the caller's thread. A health answer gathered there travels back in the body of the
 * next fetch. At most one fetch is under way at a time, held in m_fetch.
 */
#include "platform/hosting/http_hosting_service.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/http/plain_http_post.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Loopback answers come within milliseconds; a stuck matchmaker must not hold a frame long.
constexpr std::chrono::milliseconds kRequestTimeout{2000};

// Prefers the "error" string of a JSON object and otherwise returns the whole body:
// {"error":"full"} gives full, while plain text comes back unchanged.
std::string ErrorOf(const std::string& body) {
    const Json json = Json::parse(body, nullptr, false);
    const auto found = json.is_object() ? json.find("error") : json.end();
    return found != json.end() && found->is_string() ? found->get<std::string>() : body;
}

// The key's value when it has the type asked for, else the fallback.
std::string StringAt(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}
// A number with a fraction part, such as 8.0, is not a JSON integer and gives 0.
int IntAt(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_number_integer() ? found->get<int>() : 0;
}
// Only a JSON true counts; 1 or "true" gives false.
bool BoolAt(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

HttpHostingService::HttpHostingService(std::string host, const int port, std::string processToken)
    : m_host(std::move(host)), m_port(port), m_token(std::move(processToken)) {}

HttpHostingService::~HttpHostingService() {
    // A default-constructed or already collected future is not valid, and waiting on it would be
    // undefined. The reply is not delivered.
    if (m_fetch.valid()) m_fetch.wait();
}

// Static, with everything passed in, so the background thread never touches the object's members.
HttpHostingService::Reply HttpHostingService::Post(const std::string& host, const int port, const std::string& token,
                                                   const std::string_view path, const std::string& body) {
    return PlainHttpPost({.host = host,
                          .port = port,
                          .path = std::string(path),
                          .headers = {{std::string(kTokenHeader), token}},
                          .body = body,
                          .timeout = kRequestTimeout});
}

HostingOutcome HttpHostingService::Call(const std::string_view path, const std::string& body) const {
    const Reply reply = Post(m_host, m_port, m_token, path, body);
    if (reply.status == 200) return HostingOutcome::Ok();
    // A negative status means the reply's own error text explains the failure; for other statuses
    // the explanation is taken from the body.
    if (reply.status < 0) return HostingOutcome::Error(reply.error);
    return HostingOutcome::Error(ErrorOf(reply.body));
}

HostingOutcome HttpHostingService::InitSdk() { return Call(kInitPath, "{}"); }

HostingOutcome HttpHostingService::ProcessReady(const int port, HostingCallbacks callbacks) {
    // Stored before the request goes out, so they are in place for whatever a later Poll delivers.
    m_callbacks = std::move(callbacks);
    return Call(kReadyPath, Json{{"port", port}}.dump());
}

HostingOutcome HttpHostingService::ActivateGameSession() { return Call(kActivatePath, "{}"); }

HostingOutcome HttpHostingService::AcceptPlayerSession(const std::string_view playerSessionId) {
    return Call(kAcceptPath, Json{{"playerSessionId", playerSessionId}}.dump());
}

HostingOutcome HttpHostingService::UpdatePlayerSessionCreationPolicy(const PlayerSessionCreationPolicy policy) {
    return Call(kPolicyPath, Json{{"policy", PlayerSessionCreationPolicyName(policy)}}.dump());
}

HostingOutcome HttpHostingService::ProcessEnding() { return Call(kEndingPath, "{}"); }

void HttpHostingService::Poll(const double elapsedSeconds) {
    // Time also counts while a fetch is running, so after a slow one the next can start in the
    // same Poll that delivers its reply.
    m_sinceFetch += elapsedSeconds;
    if (m_fetch.valid()) {
        // A zero wait only asks whether the reply is there, so the caller's frame is not held up.
        if (m_fetch.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // get() empties m_fetch, which leaves room for the next fetch below.
        Deliver(m_fetch.get());
    }
    // With Polls 0.1 seconds apart the third reaches 0.3, passes 0.25 and fetches; the count then
    // restarts at 0.
    if (m_sinceFetch < kPollIntervalSeconds) return;
    m_sinceFetch = 0.0;
    Json body = Json::object();
    if (m_health) body["health"] = *m_health;
    // Cleared once copied into the body, so each health answer is sent only once.
    m_health.reset();
    // The arguments are copied into the task. The async policy matters: a deferred task would
    // never report ready, and Poll would return early forever.
    m_fetch = std::async(std::launch::async, &HttpHostingService::Post, m_host, m_port, m_token, kEventsPath, body.dump());
}

// A failed or malformed reply is logged and dropped, and fetching goes on. One reply may carry
// several events, handled in the order session, health check, termination. Callbacks may be unset,
// so each is tested before it is called.
void HttpHostingService::Deliver(const Reply& reply) {
    if (reply.status != 200) {
        engine::Log::Warning("Hosting service events: " + (reply.status < 0 ? reply.error : ErrorOf(reply.body)));
        return;
    }
    const Json json = Json::parse(reply.body, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("Hosting service events: the reply is not a JSON object");
        return;
    }
    if (const auto session = json.find("gameSession"); session != json.end() && session->is_object()) {
        // Missing or mistyped members become empty strings or 0; the session is still handed over.
        const GameSession handed{StringAt(*session, "gameSessionId"), StringAt(*session, "fleetId"),
                                 IntAt(*session, "maximumPlayerSessionCount")};
        if (m_callbacks.onStartGameSession) m_callbacks.onStartGameSession(handed);
    }
    if (BoolAt(json, "healthCheck") && m_callbacks.onHealthCheck) m_health = m_callbacks.onHealthCheck();
    if (BoolAt(json, "terminate") && m_callbacks.onProcessTerminate) m_callbacks.onProcessTerminate();
}

}  // namespace platform
