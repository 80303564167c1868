#include "services/analytics/kx_server_standalone.h"

#include <charconv>
#include <chrono>
#include <vector>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/util/string_extensions.h"
#include "platform/http/http_get_request.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/analytics/analytics_texts.h"

namespace {

namespace Texts = AnalyticsTexts;

KxServerStandalone::State& StateOf() { return engine::Services().Get<KxServerStandalone::State>(); }

std::string PropertyKey(const std::string_view kind, const std::string_view key) {
    return engine::FormatText(Texts::kPlayerPrefFormat, {kind, key});
}

}  // namespace

bool KxServerStandalone::isFetching() { return StateOf().isFetching->load(); }

bool KxServerStandalone::requestFinished() { return StateOf().requestFinished; }

std::string KxServerStandalone::RequestUrl() const {
    return m_serviceHost + std::string(Texts::kRequestPage) + engine::FormatText(Texts::kRequestQuery, {m_packageName});
}

void KxServerStandalone::Initialize() {
    if (isFetching()) return;
    StartCoroutine(Request(RequestUrl()));
}

engine::Routine KxServerStandalone::Request(std::string url) {
    State& state = StateOf();
    std::string reply;
    if (m_serviceHost.empty()) {
        engine::Log::Error(engine::FormatText(Texts::kRequestFailed, {Texts::kNoServiceHost}));
    } else {
        state.isFetching->store(true);
        const std::shared_ptr<std::atomic<bool>> fetching = state.isFetching;
        platform::HttpGetRequest request(std::move(url), std::chrono::milliseconds(kRequestTimeoutMs),
                                         [fetching] { fetching->store(false); });
        while (fetching->load()) co_await engine::WaitForNextFrame();
        // The worker has ended: the reply is handed over once it is joined.
        platform::HttpGetRequest::Result result = request.Take();
        if (result.ok) {
            reply = std::move(result.body);
        } else {
            engine::Log::Warning(engine::FormatText(Texts::kRequestFailed, {result.error}));
        }
    }
    ParseReply(reply);
    state.requestFinished = true;
}

void KxServerStandalone::ParseReply(const std::string_view reply) {
    if (reply.empty()) return;
    const std::vector<std::string> tokens = StringExtensions::Split(reply, Texts::kReplySeparator);
    platform::FilePlatformPrefs& prefs = platform::FilePlatformPrefs::Default();
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const std::string& token = tokens[at];
        if (token == Texts::kShouldConsentKey) {
            if (at + 1 >= tokens.size()) return;
            prefs.SetString(Texts::kShouldConsentGDPR, tokens[at + 1]);
            at += 1;
        } else if (token == Texts::kIntProp || token == Texts::kStringProp) {
            if (at + 2 >= tokens.size()) return;
            prefs.SetString(PropertyKey(token, tokens[at + 1]), tokens[at + 2]);
            at += 2;
        }
    }
}

int KxServerStandalone::GetIntProperty(const std::string_view key, const int defaultValue) {
    const std::string text = platform::FilePlatformPrefs::Default().GetString(PropertyKey(Texts::kIntProp, key),
                                                                              std::to_string(defaultValue));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

std::string KxServerStandalone::GetStringProperty(const std::string_view key, const std::string_view defaultValue) {
    return platform::FilePlatformPrefs::Default().GetString(PropertyKey(Texts::kStringProp, key), defaultValue);
}
