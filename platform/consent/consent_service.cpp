/*
 * Gives the consent enums printable names and looks up the current world's consent service.
 */
#include "platform/consent/consent_service.h"

#include "engine/core/world.h"
#include "platform/consent/local_consent_service.h"

namespace platform {

std::string_view ConsentShouldShowName(const ConsentShouldShow value) {
    switch (value) {
        case ConsentShouldShow::Unknown: return "Unknown";
        case ConsentShouldShow::True: return "True";
        case ConsentShouldShow::False: return "False";
    }
    // Reached only by a value that matches no enumerator, such as 7 cast to the enum. With no
    // default case in the switch, compilers can warn about an enumerator left out.
    return "Unknown";
}

std::string_view PrivacyZoneName(const PrivacyZone zone) {
    switch (zone) {
        case PrivacyZone::Unknown: return "Unknown";
        case PrivacyZone::None: return "None";
        case PrivacyZone::GDPR: return "GDPR";
        case PrivacyZone::CCPA: return "CCPA";
    }
    return "Unknown";
}

ConsentService& ConsentService::Current() { return engine::Services().Get<ConsentService>(); }

}  // namespace platform
