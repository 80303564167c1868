/*
 * Puts a HostingFleet behind two HTTP servers: an HTTPS one that turns a join into a key=value
 * text, and a plain one that turns the race servers' JSON posts into fleet calls. Bind has to
 * succeed before Serve, which registers the handlers and starts one listening thread per server;
 * Stop ends both. Every hosting request passes the same steps: the body is parsed, the token is
 * read from a header, the fleet is asked and the outcome is written back as JSON. The service
 * holds no match state of its own.
 */
#include "matchmaker_service.h"

#include <httplib.h>

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/hosting/http_hosting_service.h"

namespace {

using Json = nlohmann::json;
using Service = platform::HttpHostingService;

// Reply texts are key=value pairs joined by ",": a value may not hold the separators.
std::string Clean(std::string text) {
    // Each separator becomes one space, so "a=b,c" turns into "a b c" and cannot be read as a
    // further pair.
    for (char& c : text) {
        if (c == ',' || c == '=' || c == '[' || c == ']') c = ' ';
    }
    return text;
}

// Success is 200 with an empty object; a refusal is 400 with the reason under "error".
void Answer(httplib::Response& response, const platform::HostingOutcome& outcome) {
    response.status = outcome.success ? 200 : 400;
    response.set_content(outcome.success ? "{}" : Json{{"error", outcome.error}}.dump(), "application/json");
}

// The request's JSON object, or none (answered 400) when the body is not one.
std::optional<Json> Body(const httplib::Request& request, httplib::Response& response) {
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // takes the same path as an array or a number.
    Json json = Json::parse(request.body, nullptr, false);
    if (json.is_object()) return json;
    Answer(response, platform::HostingOutcome::Error("The body is not a JSON object"));
    return std::nullopt;
}

// A missing header gives an empty text, not an error; judging the token is left to the fleet.
std::string TokenOf(const httplib::Request& request) {
    return request.get_header_value(std::string(Service::kTokenHeader));
}

}  // namespace

// A failed join gives, for example, "result=false,error=The race server ended". The brackets and
// commas of the frame are added after cleaning, so they are the only ones in the reply.
std::string JoinReplyText(const HostingFleet::Join& join) {
    if (!join.success) return "result=false,error=" + Clean(join.error);
    return "result=true,player_session=[[ip_address=" + Clean(join.ipAddress) + ",port=" + std::to_string(join.port) +
           ",session_id=" + Clean(join.playerSessionId) + ",game_session_id=" + Clean(join.gameSessionId) +
           ",fleet_id=" + Clean(join.fleetId) + ",player_data=]]";
}

MatchmakerService::MatchmakerService(Options options) : m_options(std::move(options)) {}

// The threads must be joined before they are destroyed, or the standard library terminates the
// program.
MatchmakerService::~MatchmakerService() { Stop(); }

bool MatchmakerService::Bind(std::string& error) {
    m_endpoint = std::make_unique<httplib::SSLServer>(m_options.certificatePath.c_str(), m_options.privateKeyPath.c_str());
    if (!m_endpoint->is_valid()) {
        error = "the certificate or its key cannot be read";
        return false;
    }
    m_hosting = std::make_unique<httplib::Server>();
    // Both ways of binding end in a port above 0 or -1, so one test below covers a fixed and a
    // free port alike.
    m_port = m_options.port == 0 ? m_endpoint->bind_to_any_port(m_options.address)
                                 : (m_endpoint->bind_to_port(m_options.address, m_options.port) ? m_options.port : -1);
    m_hostingPort = m_options.hostingPort == 0
                        ? m_hosting->bind_to_any_port(m_options.address)
                        : (m_hosting->bind_to_port(m_options.address, m_options.hostingPort) ? m_options.hostingPort : -1);
    if (m_port <= 0 || m_hostingPort <= 0) {
        error = "a port cannot be bound";
        return false;
    }
    return true;
}

// The handlers keep a reference to the fleet, so it must outlive them until Stop has returned.
void MatchmakerService::Serve(HostingFleet& fleet) {
    const std::chrono::milliseconds wait = m_options.joinWait;
    m_endpoint->Get(kJoinPath, [&fleet, wait](const httplib::Request& request, httplib::Response& response) {
        // The match name carries the build's multiplayer version: only equal builds race together.
        const std::string name = request.get_param_value("name");
        // A failed join is also sent as ordinary text; the caller tells it apart by
        // "result=false". This call can hold its worker thread for up to joinWait.
        response.set_content(JoinReplyText(fleet.JoinOrCreate(name, wait)), "text/plain");
    });

    // Wraps a handler so that it runs only with a parsed JSON object; for another body, Body has
    // already written the 400 answer.
    const auto route = [this, &fleet](const std::string_view path, auto handler) {
        m_hosting->Post(std::string(path), [&fleet, handler](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Json> body = Body(request, response);
            if (body) handler(fleet, TokenOf(request), *body, response);
        });
    };
    using Fleet = HostingFleet;
    using Response = httplib::Response;
    route(Service::kInitPath, [](Fleet& f, const std::string& t, const Json&, Response& r) { Answer(r, f.Init(t)); });
    route(Service::kReadyPath, [](Fleet& f, const std::string& t, const Json& b, Response& r) {
        const auto port = b.find("port");
        // The type is checked before the conversion, because get on a JSON value of the wrong type
        // throws. The text fields below are tested for the same reason.
        Answer(r, port != b.end() && port->is_number_integer() ? f.Ready(t, port->get<int>())
                                                               : platform::HostingOutcome::Error("No port"));
    });
    route(Service::kActivatePath, [](Fleet& f, const std::string& t, const Json&, Response& r) { Answer(r, f.Activate(t)); });
    route(Service::kAcceptPath, [](Fleet& f, const std::string& t, const Json& b, Response& r) {
        const auto id = b.find("playerSessionId");
        Answer(r, id != b.end() && id->is_string() ? f.Accept(t, id->get<std::string>())
                                                   : platform::HostingOutcome::Error("No player session id"));
    });
    route(Service::kPolicyPath, [](Fleet& f, const std::string& t, const Json& b, Response& r) {
        const auto policy = b.find("policy");
        Answer(r, policy != b.end() && policy->is_string() ? f.Policy(t, policy->get<std::string>())
                                                           : platform::HostingOutcome::Error("No policy"));
    });
    route(Service::kEndingPath, [](Fleet& f, const std::string& t, const Json&, Response& r) { Answer(r, f.Ending(t)); });
    route(Service::kEventsPath, [](Fleet& f, const std::string& t, const Json& b, Response& r) {
        const auto health = b.find("health");
        // Three states matter: true, false and no answer. Reading a missing "health" as false
        // would count a failure against a server that merely polled.
        const std::optional<bool> answer =
            health != b.end() && health->is_boolean() ? std::optional<bool>(health->get<bool>()) : std::nullopt;
        const std::optional<Json> events = f.Events(t, answer);
        if (!events) return Answer(r, platform::HostingOutcome::Error("Unknown process"));
        r.set_content(events->dump(), "application/json");
    });

    // listen_after_bind blocks until the server is stopped, so each one needs its own thread.
    m_endpointThread = std::thread([this] { m_endpoint->listen_after_bind(); });
    m_hostingThread = std::thread([this] { m_hosting->listen_after_bind(); });
}

// Can be called repeatedly and before Bind or Serve, since it tests the pointers and threads; main
// calls it and the destructor does so again. Both servers are told to stop before either thread is
// waited for.
void MatchmakerService::Stop() {
    if (m_endpoint) m_endpoint->stop();
    if (m_hosting) m_hosting->stop();
    if (m_endpointThread.joinable()) m_endpointThread.join();
    if (m_hostingThread.joinable()) m_hostingThread.join();
}
