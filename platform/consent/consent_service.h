#pragma once

#include <string>
#include <string_view>

#include "engine/core/service_registry.h"

namespace platform {

// What the consent-management service says after an answer.
enum class ConsentShouldShow { Unknown = 0, True = 1, False = 2 };
enum class PrivacyZone { Unknown = 0, None = 1, GDPR = 2, CCPA = 3 };
std::string_view ConsentShouldShowName(ConsentShouldShow value);
std::string_view PrivacyZoneName(PrivacyZone zone);

// Receives the answer to a consent-information request: exactly one of the two, on the main
// thread.
class IConsentInfoListener {
public:
    virtual ~IConsentInfoListener() = default;
    virtual void onConsentInfoUpdated() = 0;
    virtual void onFailedToUpdateConsentInfo(const std::string& error) = 0;
};

// The consent-management service: one client per world. A request is answered later; a
// listener that goes away first must cancel its requests. Main thread only.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(std::string_view appKey, IConsentInfoListener& listener) = 0;
    // Drops the listener's unanswered requests.
    virtual void Cancel(const IConsentInfoListener& listener) = 0;
    // As of the last answer.
    virtual ConsentShouldShow shouldShow() const = 0;
    virtual PrivacyZone zone() const = 0;

    // The installed service of the current world, else the world's own local stand-in.
    static ConsentService& Current();
};

class LocalConsentService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::ConsentService> {
    using type = platform::LocalConsentService;
};
