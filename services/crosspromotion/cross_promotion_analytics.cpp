/*
 * Reports taps on promoted games to a web address, one HTTP GET per tap. A routine first waits
 * until the manager has its proxy, because the address, experiment number, language and country
 * come from it; only then is the click handler added. A click then runs through AdOnClicked, which
 * gathers eight values, to ComposeRequest, which builds the link, and on to Send, which waits for
 * the request to end. OnDestroy takes the handler off again.
 */
#include "services/crosspromotion/cross_promotion_analytics.h"

#include <chrono>
#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "platform/http/http_get_request.h"
#include "platform/http/url_encode.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

namespace {
namespace T = CrossPromotionTexts;
using KxLib::CrossPromotion::AdType;
constexpr std::chrono::milliseconds kReportTimeout{15000};

// Gives an empty string for a mode outside the list. The sign test must come before the cast,
// which would turn a negative mode into a huge index. With "s", "m", "b", mode 1 gives "m" and
// mode 3 gives "".
const char* ModeLetter(const int mode, const std::initializer_list<const char*> letters) {
    return mode >= 0 && static_cast<std::size_t>(mode) < letters.size() ? letters.begin()[mode] : "";
}
}  // namespace

void CrossPromotionAnalytics::Describe(engine::TypeBuilder<CrossPromotionAnalytics>& type) {
    type.Field("m_CrossPromotionManager", &CrossPromotionAnalytics::m_CrossPromotionManager)
        .Field("m_CrossPromotionIconEventURL", &CrossPromotionAnalytics::m_CrossPromotionIconEventURL)
        .Field("m_ApplicationIdentifier", &CrossPromotionAnalytics::m_ApplicationIdentifier);
}

void CrossPromotionAnalytics::Start() {
    if (!m_CrossPromotionManager) m_CrossPromotionManager = CrossPromotionManager::Instance();
    if (!m_CrossPromotionManager) {
        engine::Log::Warning(T::kManagerNotSet);
        return;
    }
    StartCoroutine(WaitForProxy());
}

engine::Routine CrossPromotionAnalytics::WaitForProxy() {
    while (m_CrossPromotionManager && !m_CrossPromotionManager->proxy()) co_await engine::WaitForNextFrame();
    // The loop above also ends when the reference turns null, so the manager is read again before
    // use.
    CrossPromotionManager* const manager = m_CrossPromotionManager.Get();
    if (!manager) co_return;
    m_CrossPromotionIconEventURL = GetEventUrl();
    manager->onAdClicked.Add(Callback<CrossPromotionManager::AdPtr>::Bind<&CrossPromotionAnalytics::AdOnClicked>(this));
    // Lets OnDestroy skip the removal when the component goes before the proxy arrived.
    m_subscribed = true;
}

void CrossPromotionAnalytics::OnDestroy() {
    CrossPromotionManager* const manager = m_CrossPromotionManager.Get();
    if (manager && m_subscribed) {
        // Binds the same method and object as the Add in WaitForProxy, to name the handler that
        // was added.
        manager->onAdClicked.Remove(Callback<CrossPromotionManager::AdPtr>::Bind<&CrossPromotionAnalytics::AdOnClicked>(this));
    }
    m_subscribed = false;
}

std::string CrossPromotionAnalytics::GetEventUrl() const {
    const CrossPromotionManager* const manager = m_CrossPromotionManager.Get();
    ICrossPromotionProxy* const proxy = manager ? manager->proxy() : nullptr;
    return proxy ? proxy->GetStringProperty(T::kEventUrl) : m_CrossPromotionIconEventURL;
}

int CrossPromotionAnalytics::GetCrossPromotionExp() const {
    const CrossPromotionManager* const manager = m_CrossPromotionManager.Get();
    ICrossPromotionProxy* const proxy = manager ? manager->proxy() : nullptr;
    // Zero without a proxy, which AdOnClicked takes as reporting switched off.
    return proxy ? proxy->GetIntProperty(T::kExperiment) : 0;
}

void CrossPromotionAnalytics::AdOnClicked(const CrossPromotionManager::AdPtr& ad) {
    const int experiment = GetCrossPromotionExp();
    if (experiment <= 0 || !ad) return;
    ICrossPromotionProxy* const proxy = m_CrossPromotionManager ? m_CrossPromotionManager->proxy() : nullptr;
    if (!proxy) return;
    // The number strings are temporaries that live until this call returns. That is enough,
    // because SendRequest composes the whole link before it returns.
    SendRequest(m_ApplicationIdentifier, ad->destinationPackage(), ad->imageFileName(),
                std::to_string(ad->crossPromotionMode()), proxy->GetApplicationLanguage(), std::to_string(experiment),
                proxy->GetCountry(), GetType(ad->adType(), ad->crossPromotionMode()));
}

// An interstitial or bubble with an unlisted mode keeps its bare prefix: bubble mode 2 gives
// "bue", bubble mode 3 gives "bu". A banner ignores the mode, and a load screen has no code.
std::string CrossPromotionAnalytics::GetType(const AdType adType, const int mode) {
    switch (adType) {
        case AdType::Interstitial:
            return std::string("i") + ModeLetter(mode, {"s", "m", "b"});
        case AdType::Bubble:
            return std::string("bu") + ModeLetter(mode, {"s", "b", "e"});
        case AdType::Banner:
            return "ba";
        case AdType::LoadScreen:
            break;
    }
    return "";
}

std::string CrossPromotionAnalytics::ComposeRequest(const std::string_view endpoint, const std::string_view fromPackage,
                                                    const std::string_view toPackage, const std::string_view fileName,
                                                    const std::string_view crossPromotionMode,
                                                    const std::string_view language, const std::string_view expId,
                                                    const std::string_view country, const std::string_view adType) {
    const std::pair<std::string_view, std::string_view> parameters[] = {
        {T::kParamOrigin, fromPackage}, {T::kParamDestination, toPackage}, {T::kParamIcon, fileName},
        {T::kParamMode, crossPromotionMode}, {T::kParamLanguage, language}, {T::kParamExperiment, expId},
        {T::kParamCountry, country}, {T::kParamType, adType},
    };
    std::string url(endpoint);
    // '?' joins the first parameter and '&' the later ones, so the endpoint must not carry a query
    // of its own. An empty value still sends its name and '='.
    char separator = '?';
    for (const auto& [name, value] : parameters) {
        url.push_back(separator);
        url.append(name).push_back('=');
        url.append(platform::PercentEncode(value));
        separator = '&';
    }
    return url;
}

void CrossPromotionAnalytics::SendRequest(const std::string_view fromPackage, const std::string_view toPackage,
                                          const std::string_view fileName, const std::string_view crossPromotionMode,
                                          const std::string_view language, const std::string_view expId,
                                          const std::string_view country, const std::string_view adType) {
    StartCoroutine(Send(ComposeRequest(m_CrossPromotionIconEventURL, fromPackage, toPackage, fileName, crossPromotionMode,
                                       language, expId, country, adType)));
}

// The link is taken by value so that the routine owns it across frames; a view of the caller's
// string could dangle once SendRequest returns.
engine::Routine CrossPromotionAnalytics::Send(std::string url) {
    platform::HttpGetRequest request(std::move(url), kReportTimeout);
    while (!request.finished()) co_await engine::WaitForNextFrame();
    // The reply and any error are of no interest.
    request.Take();
}
